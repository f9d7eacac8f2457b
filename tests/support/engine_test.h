#pragma once

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "support/scratch_folder.h"

using namespace engine;

/// A running engine without content or a window. The test fails if it leaves an error in the log unclaimed.
class EngineTest : public testing::Test, public Tracked {
protected:
    static constexpr double kFrame = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    static void Frames(int count = 1);
    static void RunFor(double seconds);

    /// Adds a "scene", "template" or "asset" to the resources, as the packer would have left it.
    static void AddDocument(const std::string& kind, const std::string& path, const std::string& yaml);
    /// Loads a scene of these root objects and runs its first frame.
    static void LoadScene(const std::string& yaml);
    /// The object of that name or path, active or not. Throws when there is none.
    static Ref<SceneObject> Get(std::string_view path);
    template <class T>
    static Ref<T> Get(std::string_view path) {
        return Get(path)->GetComponent<T>();
    }

    /// Each takes one frame. Points are pixels from the lower left.
    static void Press(Vec2 point, int finger = 0);
    static void MoveTo(Vec2 point, int finger = 0);
    static void Release(int finger = 0);
    static void TapAt(Vec2 point);
    static void PressKey(Key key);

    /// Whether an error or exception line holds this text; all that do are claimed.
    bool TakeError(std::string_view text);
    /// Whether any line of any level held this text.
    bool Logged(std::string_view text) const;

    /// A folder of this test's own: the data folder, with "settings.json", "cache" and "streaming" in it.
    const std::string& Scratch() const { return _scratch.path; }

private:
    void Hear(LogLevel level, std::string_view line);

    std::vector<std::string> _lines, _errors;
    ScratchFolder _scratch;
};

#define EXPECT_NEAR_POINT(actual, expected, tolerance)                                                                 \
    EXPECT_LE(glm::distance(Vec2(actual), Vec2(expected)), tolerance)                                                  \
        << "at " << Vec2(actual).x << ", " << Vec2(actual).y
