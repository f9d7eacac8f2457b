/*
 * Gives the animation tests a rig and its sprites without any image file: the constructor
 * registers the art by path, AddRig writes a rig document around the clips a test brings, and
 * LoadError turns a refused load into text to match.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/animation/skeleton.h"
#include "support/engine_test.h"

/// A small rig, "Rigs/Doll", with a few sprites under "doll" and "robot".
class RigTest : public EngineTest {
protected:
    RigTest() {
        Resources::RegisterKind("blank", [](const Resource& resource, const Resources::Publish& publish) {
            const Ref<Sprite> sprite = Asset::Create<Sprite>();
            sprite->SetName(resource.path);
            publish(sprite);
        });
        // robot has just a head and a right arm, so the Robot skin must fall back on doll for the
        // rest.
        for (const char* path : {"doll/body", "doll/body-coat", "doll/arm", "doll/sleeve-coat", "doll/head",
                                 "doll/head-smile", "robot/head", "robot/armR"})
            Resources::Add({path, "blank", "", {}});
    }

    static void AddRig(const std::string& clips, const std::string& path = "Rigs/Doll") {
        AddDocument("asset", path, R"(Rig:
  unit: 10
  blend: 0
  bones:
    body: {}
    head: {on: body, at: [0, 20]}
    pupil: {on: head, at: [1, 0]}
    arm*: {on: body, at: [-10, 10]}
  slots: {arm*: {}, sleeve*: {on: arm*, follows: body}, body: {}, head: {},
          front*: {on: arm*, repeats: [arm*, sleeve*]}}
  skins:
    Doll: {art: doll}
    Robot: {base: Doll, art: robot, bones: {head: {at: [0, 30]}}, slots: {body: {color: [1, 0, 0]}}}
  clips:
    )" + clips);
    }

    static std::string LoadError(const std::string& path) {
        try {
            Resources::Require(path, &IsA<Object>);
        } catch (const DataError& error) {
            return error.what();
        }
        return "no error";
    }
};
