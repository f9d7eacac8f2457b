/*
 * Checks that JSON and XML text becomes data and that JSON comes back as it was, that garbage
 * raises an error, and that structures are filled from such data strictly or leniently.
 */
#include <cmath>

#include "engine/scene/fields.h"
#include "engine/storage/json.h"
#include "engine/storage/xml.h"
#include "support/engine_test.h"

namespace {

struct Line {
    std::string key;
    int count = 7;

    // One description serves both reading and writing; a field that is absent in lenient reading
    // keeps its initial value.
    void Describe(Fields& fields) { fields("key", key)("count", count); }
};

struct Table {
    std::vector<Line> lines;

    void Describe(Fields& fields) { fields("lines", lines); }
};

std::string Repeated(std::string_view text, int count) {
    std::string all;
    while (count-- > 0) all += text;
    return all;
}

TEST(Json, KeepsOrderKindsAndSpelling) {
    const std::string text =
        R"({"z":[1,-2,0.10,18446744073709551615],"a":{"":null},"t":"Ёж \"1\"\n","n":"5","b":true})";
    EXPECT_EQ(WriteJson(ParseJson(text)), text);
    // A byte order mark is skipped, and a repeated key keeps its first place but takes the last
    // value.
    EXPECT_EQ(WriteJson(ParseJson("\xEF\xBB\xBF{\"a\": 1, \"b\": [], \"a\": \"\\u0416\"} ")), R"({"a":"Ж","b":[]})");
}

TEST(Json, RefusesGarbage) {
    const std::string cases[] = {"",      "{",           "{\"a\":1} x",
                                 "[1,]",  "{a:1}",       "\"\xFF\"",
                                 "1e999", "\"\\ud800\"", Repeated("[", 100'000) + Repeated("]", 100'000)};
    for (const std::string& text : cases) EXPECT_THROW(ParseJson(text), DataError) << text.substr(0, 20);
}

// Found by fuzzing: such a number was written back as null, and could not be read as a number at all.
TEST(Json, ANumberTooSmallForADoubleIsReadAsItsRoundedValue) {
    const Data read = ParseJson("[4e-777, 55.08e-00868, -1e-400]");
    for (const Data& number : read.Items()) EXPECT_EQ(number.AsDouble(), 0.0) << number.AsText();
    EXPECT_EQ(WriteJson(read), "[0,0,0]");
    EXPECT_EQ(ParseJson(WriteJson(read)), read);
}

TEST(Json, WritesOnlyWhatCanBeReadBack) {
    // 0xD0 opens a two-byte character that is never completed, and 0xFF cannot occur in UTF-8 at
    // all; JSON has no NaN or infinity.
    const Data odd = Data::Map({{"cut\xD0", Data::List({"a\xFFz", NAN, -INFINITY})}});
    EXPECT_EQ(WriteJson(odd), "{\"cut\uFFFD\":[\"a\uFFFDz\",null,null]}");
}

TEST(Json, OutsideDataMayHoldMoreAndLessThanIsAskedFor) {
    const Data outside = ParseJson(R"({"more": 1, "lines": [{"key": "a", "count": null, "more": {}}, {"count": 2}]})");
    EXPECT_THROW(ReadValue<Table>(outside), DataError);
    // A null count leaves the 7 in place, and the unknown "more" is passed over. A value of the
    // wrong kind, as below, is still refused.
    EXPECT_EQ(WriteJson(WriteValue(ReadLeniently<Table>(outside))),
              R"({"lines":[{"key":"a","count":7},{"key":"","count":2}]})");
    EXPECT_THROW(ReadLeniently<Table>(ParseJson(R"({"lines": 3})")), DataError);
}

TEST(Xml, GivesElementsAndAttributesInOrder) {
    // The declaration says utf-16 but the text is UTF-8; the bytes win.
    const XmlElement root = ParseXml(R"(<?xml version="1.0" encoding="utf-16"?>
        <Table><!-- note --><data>text<Line key="Ёж &amp; &#65;" more="x"/><Line count="2"/></data></Table>)");
    EXPECT_EQ(root.name, "Table");
    // Looks only at direct children, and Line lies one level deeper.
    EXPECT_EQ(root.Child("Line"), nullptr);
    const std::vector<XmlElement>& lines = root.Child("data")->children;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(ReadLeniently<Line>(lines[0].attributes).key, "Ёж & A");
    EXPECT_EQ(ReadLeniently<Line>(lines[1].attributes).count, 2);
}

TEST(Xml, RefusesGarbage) {
    const std::string cases[] = {"", "words", "<a><b></a>", "<a b=1/>",
                                 Repeated("<a>", 100'000) + Repeated("</a>", 100'000)};
    for (const std::string& text : cases) EXPECT_THROW(ParseXml(text), DataError) << text.substr(0, 20);
}

} // namespace
