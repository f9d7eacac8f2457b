#pragma once

#include <gmock/gmock.h>

#include "engine/scene/stage.h"
#include "engine/sound/sound_output.h"
#include "game/characters/person_components.h"
#include "support/game_test.h"

using namespace game;

/// The real clients on an empty stage, with a note of each event that characters raise.
class CharacterTest : public GameTest {
protected:
    CharacterTest() {
        using C = AHaracterController;
        const std::pair<Callback&, const char*> events[] = {
            {C::startGo(), "startGo"},         {C::backingOut(), "backingOut"},
            {C::comeUpToCar(), "comeUpToCar"}, {C::comeUpToTable(), "comeUpToTable"},
            {C::comeUpToPos(), "comeUpToPos"}, {C::partnerComeIn(), "partnerComeIn"},
            {C::stopTalk(), "stopTalk"}};
        for (const auto& [event, name] : events) event += {this, [this, name = name] { raised += name; }};
    }

    static Ref<AHaracterController> Make(Personage client) {
        const auto original = Resources::Load<SceneObject>("Clients/" + std::string(EnumName(client)));
        return Instantiate(original)->GetComponent<AHaracterController>();
    }
    static Ref<SceneObject> Point(Vec2 position, const std::string& name = "point") {
        const Ref<SceneObject> point = SceneObject::Create(name);
        point->SetPosition(Vec3(position, 0));
        return point;
    }
    static void EnterSalon() { Stage::SetActive(Stage::CreateEmpty("InSalon")); }

    /// The clip that plays, with a star if it loops.
    static std::string ClipOf(const Ref<AHaracterController>& character) {
        const Ref<TrackEntry> entry = character->animator->Current();
        return entry->ClipName() + (entry->IsLooping() ? "*" : "");
    }
    static std::vector<std::string> Sounds() { return SoundOutput::PlayingClips(); }

    /// Runs until an event is raised, and expects that to be this one, after that many seconds.
    void ExpectNext(std::string_view event, double seconds) {
        raised.clear();
        double waited = 0;
        for (; raised.empty() && waited < seconds + 1; waited += kFrame) Frames();
        EXPECT_EQ(raised, event);
        EXPECT_NEAR(waited, seconds, 3 * kFrame) << event;
    }

    std::string raised;
};
