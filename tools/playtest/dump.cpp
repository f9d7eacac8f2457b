/*
 * Writes the state of the running game as one map: the scene, errors, sounds, stored settings and
 * the objects with their components. Dump gathers the general part and Objects adds an entry for
 * each object found. Places are flipped to count from the top left, as the commands expect them,
 * so a script can use a dumped point as it is.
 */
#include "app/game.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "engine/sound/sound_output.h"
#include "engine/storage/settings_store.h"
#include "playtest/commands.h"

namespace playtest {

using namespace engine;

namespace {

// Keeps three decimals, so 1.23456 becomes 1.235. Adding zero turns -0 into 0.
float Rounded(float number) { return std::round(number * 1000) / 1000 + 0.0f; }

Data Point(Vec2 point) { return Data::List({Rounded(point.x), Rounded(point.y)}); }

Data ComponentsOn(const SceneObject& object) {
    Data components = Data::Map();
    for (const Ref<Component>& component : object.Components()) {
        Data fields = Fields::Of(*component).Write();
        fields.Set("enabled", component->IsEnabled());
        std::string key(component->Type().name);
        // Keys have to differ, so a second component of the same type is listed as "Name 2" and a
        // third as "Name 3".
        for (int number = 2; components.Find(key); ++number) key = fmt::format("{} {}", component->Type().name, number);
        components.Append(key, std::move(fields));
    }
    return components;
}

Data Objects() {
    Data objects = Data::List();
    // The condition accepts whatever object it is shown, so nothing is filtered out here.
    for (const Ref<SceneObject>& object : FindAllWhere([](const SceneObject&) { return true; }))
        objects.Add(Data::Map({{"path", object->Path()},
                               {"tag", object->tag},
                               {"at", Point(FlipY(ScreenPlace(object)))},
                               {"angle", Repeat(Rounded(object->Angle()), 360)},
                               {"scale", Point(object->LocalScale())},
                               {"components", ComponentsOn(*object)}}));
    return objects;
}

} // namespace

Data Dump(const Player& player) {
    return Data::Map({{"ok", true},
                      {"scene", Stage::Active()->Name()},
                      {"loading", app::IsSwitchingScenes()},
                      {"errors", WriteValue(player.Errors())},
                      {"sounds", WriteValue(SoundOutput::PlayingClips())},
                      {"store", SettingsStore::All()},
                      {"objects", Objects()}});
}

} // namespace playtest
