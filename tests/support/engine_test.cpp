/*
 * Runs the engine on a scratch folder, steps it in fixed frames of a sixtieth of a second, and
 * turns error lines left in the log into test failures. The input helpers feed their events first
 * and then run frames, so the engine has stepped with the input before they return. Hear fills the
 * two lists that TakeError and Logged search.
 */
#include "support/engine_test.h"

#include "engine/assets/yaml.h"
#include "engine/net/network.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/references.h"
#include "engine/scene/stage.h"
#include "engine/storage/folders.h"
#include "engine/storage/settings_store.h"

EngineTest::EngineTest() {
    // Connected before the rest of the set-up, so that lines written during it are noted too.
    Log::Written() += {this, &EngineTest::Hear};
    Folders::Use({.data = Scratch(), .cache = Scratch() + "/cache", .streaming = Scratch() + "/streaming"});
    SettingsStore::Open(Scratch() + "/settings.json");
    Network::Current().loopbackOnly = true;
    Runtime::Prepare();
}

EngineTest::~EngineTest() {
    // Quitting comes before the errors are read, so that one logged on the way out fails the test
    // as well.
    Runtime::Quit();
    for (const std::string& error : _errors) ADD_FAILURE() << "The log holds: " << error;
}

void EngineTest::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) Runtime::Step(kFrame);
}

// Rounds to the nearest whole frame: 0.05 s makes 3 frames, and less than half a frame makes none.
void EngineTest::RunFor(double seconds) { Frames(int(std::lround(seconds / kFrame))); }

void EngineTest::AddDocument(const std::string& kind, const std::string& path, const std::string& yaml) {
    Resources::Add({kind == "scene" ? "Scenes/" + path : path, kind, "", ParseYaml(yaml, path + ".yaml")});
}

void EngineTest::LoadScene(const std::string& yaml) {
    const std::string name = "Test" + std::to_string(Resources::List("Scenes").size());
    AddDocument("scene", name, yaml);
    Stage::Load(name);
    Frames();
}

Ref<SceneObject> EngineTest::Get(std::string_view path) {
    Ref<SceneObject> found;
    const auto check = [&](SceneObject& object) {
        // The first match is kept, and the walk goes on without replacing it.
        if (!found && GoesBy(object, path)) found = &object;
    };
    for (const Ref<Scene>& scene : Stage::All())
        for (const Ref<SceneObject>& root : scene->Roots()) root->Walk(check, Inactive::Include);
    if (!found) throw std::runtime_error("no object " + std::string(path));
    return found;
}

void EngineTest::Press(Vec2 point, int finger) {
    Input::Feed(FingerInput{FingerInput::Kind::Down, finger, point});
    Frames();
}

void EngineTest::MoveTo(Vec2 point, int finger) {
    Input::Feed(FingerInput{FingerInput::Kind::Move, finger, point});
    Frames();
}

void EngineTest::Release(int finger) {
    // The finger lifts where it last was. If no touch has this id, nothing is fed, but the frame
    // still runs.
    for (const Touch& touch : Input::Touches())
        if (touch.id == finger) Input::Feed(FingerInput{FingerInput::Kind::Up, finger, touch.position});
    Frames();
}

void EngineTest::TapAt(Vec2 point) {
    Press(point);
    Release();
}

void EngineTest::PressKey(Key key) {
    Input::Feed(KeyInput{key, true});
    Input::Feed(KeyInput{key, false});
    Frames(2);
}

bool EngineTest::TakeError(std::string_view text) {
    // Claimed lines leave only the list that the destructor reports. Logged still finds them in
    // the other one.
    return std::erase_if(_errors, [&](const std::string& line) { return line.find(text) != std::string::npos; }) > 0;
}

bool EngineTest::Logged(std::string_view text) const {
    return std::any_of(_lines.begin(), _lines.end(), [&](auto& line) { return line.find(text) != std::string::npos; });
}

void EngineTest::Hear(LogLevel level, std::string_view line) {
    _lines.emplace_back(line);
    if (level >= LogLevel::Error) _errors.emplace_back(line);
}
