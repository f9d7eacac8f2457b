/*
 * Checks how YAML documents become live objects: reading fields, resolving names to objects,
 * copying templates and reporting mistakes. Painterly and Pot serve as sample types whose Describe
 * lists the fields that documents may set. The Content fixture registers Painterly before a test
 * loads anything, since documents refer to components by name.
 */
#include "engine/assets/scene_plan.h"
#include "engine/scene/bound_calls.h"
#include "engine/scene/stage.h"
#include "support/engine_test.h"

namespace {

// The jump to 5 makes the value differ from the position in the list, so text has to be matched by
// name.
enum class Mood { Calm, Cross = 5 };

struct Pot {
    Color color;
    Ref<SceneObject> shelf;

    void Describe(Fields& fields) { fields("color", color)("shelf", shelf); }
};

class Painterly : public Component {
public:
    void Describe(Fields& fields) override {
        fields("speed", speed)("mood", mood)("pots", pots)("partner", partner)("brush", brush)("calls", calls);
        // Makes the method callable from a document as Painterly.SetSpeed; a name not listed here
        // is reported as unknown.
        fields.Method("SetSpeed", &Painterly::SetSpeed);
    }
    void WhenLoaded() override {
        // Runs after the fields are read. The text of the exception ends up in the load error
        // behind the component's name.
        if (speed < 0) throw std::invalid_argument("too slow");
    }
    void SetSpeed(float value) { speed = value; }

    float speed = 1;
    Mood mood = Mood::Calm;
    std::vector<Pot> pots;
    Ref<Painterly> partner;
    Ref<SceneObject> brush;
    BoundCalls calls;
};

class Content : public EngineTest {
protected:
    Content() { Types::Register<Painterly>(); }
};

TEST_F(Content, FieldsAreReadAndNamesMeanTheNearestObject) {
    LoadScene(R"(
left:
  Painterly: {speed: 2.5, mood: Cross, partner: right, pots: [{color: "#FF000080", shelf: shelf}]}
  children: {shelf: {position: [1, 2], scale: 3}}
right:
  Painterly: {enabled: false, brush: shelf}
  children: {deep: {children: {shelf: }}}
)");
    const auto left = Get<Painterly>("left");
    EXPECT_EQ(left->speed, 2.5f);
    EXPECT_EQ(left->mood, Mood::Cross);
    EXPECT_EQ(left->pots.at(0).color, Color::FromBytes(255, 0, 0, 128));
    // A single number scales x and y and leaves z at 1.
    EXPECT_EQ(left->pots.at(0).shelf->LocalScale(), Vec3(3, 3, 1));
    EXPECT_FALSE(left->partner->IsEnabled());
    // Both trees hold a shelf. The one below the asking object wins, even though it lies a level
    // deeper than the other does in its own tree.
    EXPECT_EQ(left->partner->brush->Path(), "right/deep/shelf");
    // Writing goes through the same Describe as reading and gives the name, not the number 5.
    EXPECT_EQ(Fields::Of(*left).Write()["mood"].AsText(), "Cross");
}

TEST_F(Content, ACopyPointsIntoItselfAndShowsChangesToItsTemplate) {
    AddDocument("template", "Tools/Brush", "tag: Brush\nlayer: 31\nchildren: {bristles: {active: false}}");
    AddDocument("template", "Tools/Easel", R"(
Painterly:
  pots: [{shelf: shelf}]
  brush: {template: tools/brush}
  calls: {call: Painterly.SetSpeed, with: 7}
children: {shelf: }
)");
    // Template paths ignore case, while List below returns them as they were added.
    const auto easel = Resources::Load<SceneObject>("TOOLS/easel");
    ASSERT_TRUE(easel);
    EXPECT_FALSE(easel->IsActive());
    // Changes the loaded template itself, so copies made from now on carry the new scale.
    easel->SetLocalScale(Vec3(0.4f));

    const Ref<Painterly> copy = Instantiate(easel->GetComponent<Painterly>());
    EXPECT_TRUE(copy->IsLive());
    EXPECT_EQ(copy->Self()->LocalScale(), Vec3(0.4f));
    // References inside the copied tree are redirected to the copy's own objects. The brush lies
    // outside that tree and goes on pointing at the shared template.
    EXPECT_EQ(copy->pots.at(0).shelf->Parent(), copy->Self());
    EXPECT_EQ(copy->brush, Resources::Load<SceneObject>("Tools/Brush"));
    const Ref<SceneObject> brush = Instantiate(copy->brush, copy->Self());
    EXPECT_EQ(brush->tag, "Brush");
    EXPECT_EQ(brush->layer, 31);
    // A template is inactive but its copy is active; a child switched off in the document stays
    // off.
    EXPECT_TRUE(brush->IsActive() && !brush->FindChild("bristles")->IsActiveSelf());
    EXPECT_EQ(FindWithTag("Brush"), brush);
    // The call names no object, so it reaches the component on the copy's own object and the
    // template keeps speed 1.
    copy->calls();
    EXPECT_EQ(copy->speed, 7);
    EXPECT_EQ(easel->GetComponent<Painterly>()->speed, 1);
    EXPECT_EQ(Resources::List("tools"), (std::vector<std::string>{"Tools/Brush", "Tools/Easel"}));
}

TEST_F(Content, WhatIsWrongIsToldWithFileAndLine) {
    // Each text becomes the body of object a. The twins under b and c are equally near to it,
    // which makes that name ambiguous.
    const std::pair<const char*, const char*> cases[] = {
        {"Nonsense:", "unknown component or property \"Nonsense\""},
        {"Painterly: {sped: 1}", "Painterly has no field \"sped\""},
        {"Painterly: {speed: fast}", "expected a number, found \"fast\""},
        {"Painterly: {speed: -1}", "Painterly: too slow"},
        {"Painterly: {mood: Sad}", "expected one of Calm, Cross"},
        {"Painterly: {brush: nobody}", "there is no SceneObject \"nobody\""},
        {"Painterly: {brush: twin}", "SceneObject \"twin\" may be b/twin or c/twin"},
        {"Painterly: {brush: {template: Lost}}", "there is no template \"Lost\""},
        {"Painterly: {calls: Painterly.Fly}", "Painterly has no method \"Fly\""},
        {"Painterly: {calls: {call: Painterly.SetSpeed, with: x}}", "expected a number"},
        {"Button: {calls: SceneObject.SetActive}", "expected true or false, found nothing"},
        {"UiRect: {anchorPoint: 1}", "UiRect has no field \"anchorPoint\""},
        {"layer: 32", "expected a layer from 0 to 31"},
    };
    int number = 0;
    for (const auto& [line, problem] : cases) {
        // A fresh name for each case keeps the documents apart.
        const std::string name = "Bad" + std::to_string(number++);
        AddDocument("scene", name,
                    fmt::format("a:\n  {}\nb: {{children: {{twin: }}}}\nc: {{children: {{twin: }}}}", line));
        // Errors are looked for after a frame has run, so that the requested load has taken place.
        Stage::Load(name);
        Frames();
        // The tested text stands on the second line of the document, below the key a, hence the 2.
        EXPECT_TRUE(TakeError(fmt::format("{}.yaml:2: {}", name, problem))) << line;
        // A scene that fails must not leave half of its objects behind.
        EXPECT_FALSE(FindObject("a"));
    }
}

} // namespace
