/*
 * Feeds small tables to the JSON, XML and CSV parsers, then checks how texts are looked up and how
 * labels on the screen follow the language. The parser tests need nothing but their content. The
 * later tests work on the one table that LocalizationManager holds and that both GetString and the
 * labels read; it is filled by Init or set by hand, and a lookup before that is refused as early.
 * One test compares the shipped tables and voices of all offered languages with each other.
 */
#include <regex>

#include <gmock/gmock.h>

#include "engine/ui/text.h"
#include "framework/localization/csv_reader.h"
#include "framework/localization/languages.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/localization_resources.h"
#include "support/game_test.h"

namespace {

using namespace MOX;
using namespace MOX::Localization;
using testing::ElementsAre;

class TextTablesTest : public GameTest {
protected:
    /// As "key=text"; nothing when the parse answers false.
    static std::optional<std::vector<std::string>> Entries(std::string_view content, TextFormat format) {
        // There are three outcomes to tell apart: false gives nullopt, success gives a list that
        // may be empty, and malformed content throws DataError through this helper. "English"
        // selects the column of a CSV table.
        std::shared_ptr<LocalizationText> table;
        if (!LocalizationText::TryParse(content, format, table, "English")) return std::nullopt;
        std::vector<std::string> entries;
        for (const auto& [key, text] : table->data) entries.push_back(key + "=" + text);
        return entries;
    }
};

TEST_F(TextTablesTest, EveryFormatGivesItsEntriesInOrder) {
    // The extra "v" and "x" here, and the Note element in the XML, have to be ignored.
    const char* json = R"({"v": 2, "data": [{"key": "b", "text": "Yes, \"да\"!", "x": 1}, {"key": "a", "text": "7"}]})";
    const char* xml = R"(<LocalizationText><data><String key="b" text="Yes, &quot;да&quot;!"/><Note key="c"/>
                         <String key="a" text="7"/></data></LocalizationText>)";
    // Nearly every part is a trap: spaces round a key, a comma and escaped quotes inside a quoted
    // cell, a cell too many, a blank line, a row without a key, four kinds of line break and a
    // last row with no text. "007" is read as a number and comes out as "7".
    const char* csv = "Keys,English,Russian\r\n b ,\"Yes, \\\"да\\\"!\",x,extra\n\r\n,skipped\ra,007\nshort";
    using enum TextFormat;
    for (const auto& [content, format] : {std::pair{json, JsonSingleRoot},
                                          {json, JsonSeveralRoot},
                                          {xml, XmlSingleRoot},
                                          {xml, XmlSeveralRoot},
                                          {csv, Obsolete}})
        EXPECT_THAT(Entries(content, format), testing::Optional(ElementsAre("b=Yes, \"да\"!", "a=7"))) << content;

    EXPECT_FALSE(Entries(json, none));
    // Each of these lacks a usable English column or row. In the last one the first row is too
    // short, which refuses the whole table, whereas the short last row above was merely skipped.
    for (const char* lacking : {"", "Keys,English", "Keys,English\n", "Keys,Russian\na,b", "Keys,English\na\nb,c"})
        EXPECT_FALSE(Entries(lacking, Obsolete)) << lacking;
    // An object without data is a valid table with no entries, unlike the malformed ones below.
    EXPECT_THAT(Entries("{}", JsonSingleRoot), testing::Optional(testing::IsEmpty()));
    // The third is sound JSON, but its data is a number and not a list, which counts as malformed
    // too.
    for (const char* malformed : {"", R"({"data": [{"key": "a)", R"({"data": 3})", "[1]", "<html/>", "\xFF\xFE"}) {
        EXPECT_THROW(Entries(malformed, JsonSingleRoot), DataError) << malformed;
        EXPECT_THROW(Entries(malformed, XmlSingleRoot), DataError) << malformed;
    }
}

// A cell becomes a number only if the whole of it is one: "4 cats" and "nan" stay text. Quotes
// round a header are kept as part of the column's name.
TEST_F(TextTablesTest, CsvCellsAreNumbersWhereTheyCanBe) {
    EXPECT_THAT(CSVReader::Read("a,\"b\",c,d\n-3,1.50,nan,4 cats"),
                ElementsAre(CSVReader::Row{{"a", -3}, {"\"b\"", 1.5f}, {"c", "nan"}, {"d", "4 cats"}}));
}

TEST_F(TextTablesTest, CsvIsSplitAsItsGrammarSays) {
    // Counts separators with std::regex, straight from the reader's own patterns, as an
    // independent check on how it splits.
    const auto count = [](const std::string& text, std::string_view pattern) {
        const std::regex expression{std::string(pattern)};
        return std::size_t(std::distance(std::sregex_iterator(text.begin(), text.end(), expression), {}));
    };
    // Six header columns are more than any of these lines needs, so the header never limits the
    // count. A line with n separators has n + 1 cells.
    for (const std::string line : {"a,b,c", R"(a,"b,c",d)", R"(a,"b,c)", R"(a,b","c,"",d)", "a,,"})
        EXPECT_EQ(CSVReader::Read("1,2,3,4,5,6\n" + line).at(0).size(), count(line, CSVReader::SPLIT_RE) + 1) << line;
    const std::string lines = "h\r\na\n\rb\nc\rd";
    // The first line is the header and gives no row, so the rows equal the line breaks with
    // nothing added.
    EXPECT_EQ(CSVReader::Read(lines).size(), count(lines, CSVReader::LINE_SPLIT_RE));
}

TEST_F(TextTablesTest, ALookupFallsBackToItsDefault) {
    EXPECT_EQ(LocalizationManager::GetString("a", "soon"), "soon");
    EXPECT_TRUE(TakeError("You try to get the string [a] early. Resources are still being analyzed."));
    // With no format there is no table to load, but the manager no longer counts as early: the
    // answer is "####".
    MOXSettings::settings().locale_text_format = TextFormat::none;
    LocalizationManager::InitLanguageText(Language::English);
    EXPECT_EQ(LocalizationManager::GetString("play_btn"), "####");

    // For a key that occurs twice the first entry wins. Keys are case-sensitive, so "A" is
    // missing: the caller's default is returned, or "####" if none is given, and neither is
    // logged.
    LocalizationManager::localization_text(
        std::make_shared<LocalizationText>(LocalizationText{{{"a", "first"}, {"a", "second"}}}));
    EXPECT_EQ(LocalizationManager::GetString("a"), "first");
    EXPECT_EQ(LocalizationManager::GetString("A", "mine"), "mine");
    EXPECT_EQ(LocalizationManager::GetString("A"), "####");
    EXPECT_FALSE(Logged("does not exist"));
    EXPECT_EQ(LocalizationManager::GetString("A", ""), "####");
    EXPECT_TRUE(TakeError("Text with key 'A'  does not exist ."));
}

TEST_F(TextTablesTest, EveryOfferedLanguageHasTheSameKeysAndVoices) {
    // Keys come in the table's order, then the names of the voices, so the comparison below also
    // fails if two tables merely differ in order.
    const auto contents = [] {
        std::vector<std::string> names;
        for (const LocalTextData& entry : LocalizationManager::localization_text()->data) names.push_back(entry.key);
        for (const auto& [name, clip] : LocalizationManager::storage()->language_sounds) names.push_back(name);
        return names;
    };
    InitLocalization::Init();
    const std::vector<std::string> english = contents();
    // Makes sure there is something to compare; empty tables would all be equal.
    EXPECT_THAT(english, testing::IsSupersetOf({"quit_dialogue", "mox_rateme_dialogue", "play_btn"}));
    for (const Language lang : Languages::available_languages()) {
        Languages::SetLanguage(lang);
        // If a table failed to load, English would stand in for it and match itself, so the
        // language of the loaded table is checked first.
        EXPECT_EQ(LocalizationManager::loaded_text_lang(), lang);
        EXPECT_EQ(contents(), english);
    }
}

TEST_F(TextTablesTest, LabelsFollowTheLanguageWhileEnabled) {
    InitLocalization::Init();
    LoadScene(R"(
        Key: {Text: {text: designed}, LanguageTextKey: {text_key: play_btn}}
        Unknown: {Text: {text: designed}, LanguageTextKey: {text_key: nothing}}
        Old: {Text: {}, LanguageText: {alias: play_btn}})");
    const auto shown = [] {
        return Get<Text>("Key")->text + " " + Get<Text>("Unknown")->text + " " + Get<Text>("Old")->text;
    };
    // The two kinds of label treat an unknown key differently: LanguageTextKey keeps the designed
    // text, while LanguageText shows "####", as the end of the test shows.
    EXPECT_EQ(shown(), "Play designed Play");

    // A disabled label misses the change and keeps its old text; enabling it brings it up to date.
    Get("Old")->SetActive(false);
    Languages::SetLanguage(Language::Russian);
    EXPECT_EQ(shown(), "Играть designed Play");
    Get("Old")->SetActive(true);
    EXPECT_EQ(shown(), "Играть designed Играть");

    // The table is emptied and the event raised by hand. "Key" returns to "designed", so it must
    // have kept that text from before its first translation.
    LocalizationManager::localization_text()->data.clear();
    LocalizationManager::OnLanguageLoaded().Invoke(Language::Russian);
    EXPECT_EQ(shown(), "designed designed ####");
}

} // namespace
