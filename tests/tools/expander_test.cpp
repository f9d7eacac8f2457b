/*
 * Expands small scenes against a fixed set of templates and compares the result with plain YAML
 * that says the same. Most expectations are whole documents, so a leftover key such as `params` or
 * `repeat` fails a test as surely as a wrong value. Faults are checked by the file and line that
 * their message starts with, which ties the tests to the layout of the texts.
 */
#include "packer/expander.h"

#include <gmock/gmock.h>

#include "engine/assets/yaml.h"

namespace {

using engine::Data;

Data Yaml(const std::string& text) { return engine::ParseYaml(text, "scene.yaml"); }

Data Expand(const std::string& scene) {
    const Data templates = engine::ParseYaml(R"(
Pot:
  params: {color: white, size: [1, 1]}
  scale: $size
  Image: {sprite: pot, color: $color}
  Button: {}
  children: {Lid: {children: {Knob: {angle: 1}, Shine: {}}}}
Ring: {children: {again: {template: Ring}}}
Row: {repeat: 3}
Box: {params: {width: 1, height: $(2 * width)}, scale: [$width, $height]}
)",
                                             "templates.yaml");
    return packer::Expander([&](std::string_view path) { return templates.Find(path); }).Scene(Yaml(scene));
}

TEST(Expander, NestsTemplatesWithParametersAndOverrides) {
    const Data scene = Expand(R"(
Red:
  template: Pot
  with: {color: red}
  remove: [Button]
  Image: {sprite: jar}
  children: {Lid/Knob: {angle: 2}, Lid: {remove: [Shine]}, Label: {}}
)");
    EXPECT_EQ(scene, Yaml(R"(
Red:
  scale: [1, 1]
  Image: {sprite: jar, color: red}
  children: {Lid: {children: {Knob: {angle: 2}}}, Label: {}}
)"));
    EXPECT_EQ(scene["Red"]["Image"].source.file, "templates.yaml");
    EXPECT_EQ(scene["Red"]["Image"]["sprite"].source.line, 6);
}

// The default height is worked out after the given width is known: 2 * 3 = 6, not 2 * 1.
TEST(Expander, ADefaultFollowsTheParametersThatWereGiven) {
    EXPECT_EQ(Expand("a: {template: Box, with: {width: 3}}"), Yaml("a: {scale: [3, 6]}"));
}

// With three copies i runs 0, 1, 2 and t runs 0, 0.5, 1, so a is 0, 90 and 180 degrees. For the
// second copy -cos(90) * 2 + 1 - 0 = 1. A name without a variable gets the index appended, and
// "$$" stands for one dollar sign.
TEST(Expander, RepeatsWithArithmetic) {
    EXPECT_EQ(Expand(R"yaml(
curl: {repeat: 3, let: {a: $(180 * t)}, position: [$(-cos(a) * 2 + i % 2 - (n - 3)), "$(max(i, 1))"]}
$tool: {each: [{tool: comb, cost: 5}], tag: $(tool)_2 costs $$$cost or $(cost / 2) each, Tool$cost: {}}
)yaml"),
              Yaml(R"(
curl0: {position: [-2, 1]}
curl1: {position: [1, 1]}
curl2: {position: [2, 2]}
comb: {tag: comb_2 costs $5 or 2.5 each, Tool5: {}}
)"));
}

// An index from 0 to 1 spans the whole list. At t = 0.5, x lies halfway between 8 and 4, so
// atan(6, 6) gives 45. The index of scale is then 0.25, three quarters of the way from 0 to 8,
// which is 6; for the other copies it is -1.75 and 2.25 and stops at the ends. Booleans take the
// nearer entry, so 0.4 is still false.
TEST(Expander, BlendsAlongLists) {
    EXPECT_EQ(Expand(R"yaml(
curl:
  repeat: 3
  let: {x: [0, 8, 4, 0], y: 6, dye: ["#FF0000", "#0000FF"], shown: [false, true]}
  angle: $(atan(x[t], y[t]))
  scale: $x[4 * t - 1.75]
  tag: $dye[t]
  active: $shown[0.8 * t]
)yaml"),
              Yaml(R"(
curl0: {angle: 0, scale: 0, tag: "#FF0000FF", active: false}
curl1: {angle: 45, scale: 6, tag: "#800080FF", active: false}
curl2: {angle: 0, scale: 0, tag: "#0000FFFF", active: true}
)"));
}

TEST(Expander, TellsWhatIsWrongWithFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"a: {template: Pan}", "scene.yaml:2: there is no template \"Pan\""},
        {"a: {template: Ring}", "templates.yaml:8: \"Ring\" is nested in itself"},
        {"a: {template: Pot, with: {colour: red}}", "scene.yaml:2: the template has no parameter \"colour\""},
        {"a: {template: Pot, children: {Lid/Nob: }}", "scene.yaml:2: the template has no \"Lid/Nob\""},
        {"a: {template: Pot, remove: [Toggle]}", "scene.yaml:2: there is no \"Toggle\" to remove"},
        {"a: {angle: $(1 + x)}", "scene.yaml:2: unknown variable \"x\""},
        {"a: {$type: {}}", "scene.yaml:2: unknown variable \"type\""},
        {"a: {repeat: 1, template: $i}", "scene.yaml:2: there is no template \"0\""},
        {"a: {template: Row}", "templates.yaml:9: a template is one object"},
        {"a: {angle: $(1 / 0)}", "scene.yaml:2: the expression has no finite value"},
        {"a$n: {repeat: 2}", "scene.yaml:2: two objects are named \"a2\""},
        {"a: {tag: x, tag: y}", "scene.yaml:2: \"tag\" stands twice"},
        {"a: {tag: [x}", "scene.yaml:2: "},
    };
    for (const auto& [line, message] : cases)
        EXPECT_THAT([&] { Expand(std::string("\n") + line); },
                    testing::ThrowsMessage<engine::DataError>(testing::StartsWith(message)));
}

} // namespace
