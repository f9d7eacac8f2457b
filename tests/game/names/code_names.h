#pragma once

#include <filesystem>
#include <fstream>
#include <regex>
#include <span>
#include <sstream>

#include "content_names.h"

namespace names {

/// A function of the code whose arguments name content of a kind.
struct CallWord {
    std::string word;
    Kind kind;
    /// A pattern that the text just before the call must end with, and one that it must not.
    std::string_view receiver = {}, unlike = {};
    /// Which arguments are names, from 0.
    std::vector<int> arguments = {0};
    /// Where it is defined and called, for a name that others use for something else.
    std::string_view file = {};
};

/// What the checker cannot read from a call's argument, said once: the names it stands for, the content fields
/// that hold them, or why it names nothing to check here.
struct WorkedOut {
    /// The end of a file's path: a folder for all of its files.
    std::string_view file;
    /// "*" for every argument there that the checker cannot read by itself.
    std::string_view argument;
    std::vector<std::string> names = {};
    /// "Type.field": the values of that field wherever the content has the component or the asset.
    std::vector<std::string_view> fields = {};
    std::string_view reason = {};
    /// A table of the code whose texts are the names.
    std::string_view constant = {};
    /// A function of the same file whose calls hand over the names, as texts.
    std::string_view passedBy = {};
    /// What the call's line holds, where one file has several calls with the same argument.
    std::string_view line = {};
};

/// A source file with its comments blanked out, so that neither examples nor retired names in them count.
struct SourceFile {
    std::string path, text;

    int LineAt(std::size_t offset) const { return 1 + int(std::count(text.begin(), text.begin() + offset, '\n')); }
};

inline std::string WithoutComments(std::string text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"' || text[i] == '\'') {
            const char quote = text[i];
            for (++i; i < text.size() && text[i] != quote; ++i)
                if (text[i] == '\\') ++i;
        } else if (text.compare(i, 2, "//") == 0) {
            for (; i < text.size() && text[i] != '\n'; ++i) text[i] = ' ';
        } else if (text.compare(i, 2, "/*") == 0) {
            for (; i + 1 < text.size() && text.compare(i, 2, "*/") != 0; ++i)
                if (text[i] != '\n') text[i] = ' ';
            text[i] = text[i + 1] = ' ';
        }
    }
    return text;
}

inline std::vector<SourceFile> ReadSources(const fs::path& root) {
    std::vector<SourceFile> files;
    for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
        const std::string ending = entry.path().extension().string();
        if (ending != ".h" && ending != ".cpp") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        files.push_back({fs::relative(entry.path(), root).string(), WithoutComments(text.str())});
    }
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    return files;
}

inline bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

/// The arguments of the call whose parenthesis opens at `open`, trimmed.
inline std::vector<std::string> ArgumentsOf(const std::string& text, std::size_t open) {
    std::vector<std::string> arguments;
    int depth = 0;
    std::size_t start = open + 1;
    const auto take = [&](std::size_t end) {
        std::string argument = std::regex_replace(text.substr(start, end - start), std::regex("\\s+"), " ");
        arguments.push_back(std::regex_replace(argument, std::regex("^ | $"), ""));
        start = end + 1;
    };
    for (std::size_t i = open + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if (c == ')' || c == ']' || c == '}') {
            if (depth-- == 0) return take(i), arguments;
        } else if (c == ',' && depth == 0) {
            take(i);
        }
    }
    return arguments;
}

inline std::vector<std::string> LiteralsIn(std::string_view text) {
    std::vector<std::string> literals;
    static const std::regex literal("\"((?:[^\"\\\\]|\\\\.)*)\"");
    const std::string copy(text);
    for (auto it = std::sregex_iterator(copy.begin(), copy.end(), literal); it != std::sregex_iterator(); ++it)
        literals.push_back((*it)[1]);
    return literals;
}

/// One name-taking call in the code, and what the checker made of its argument.
struct Use {
    std::string where, argument;
    Kind kind;
    std::vector<std::string> names;
    bool understood = false;
};

class CodeNames {
public:
    CodeNames(const ContentNames& content, const fs::path& root, std::span<const CallWord> calls,
              std::span<const WorkedOut> allowances)
        : _content(content), _sources(ReadSources(root)), _allowances(allowances) {
        static const std::regex described(R"re("(\w+)",\s*(\w+)\))re");
        for (const SourceFile& file : _sources)
            for (auto it = std::sregex_iterator(file.text.begin(), file.text.end(), described);
                 it != std::sregex_iterator(); ++it)
                if ((*it)[1] == (*it)[2])
                    _describedFields[fs::path(file.path).replace_extension().string()].insert((*it)[1]);
        for (const CallWord& call : calls) Scan(call);
        ScanTags();
        ScanEventHandlers();
    }

    const std::vector<Use>& Uses() const { return _uses; }
    const Names& GivenTags() const { return _givenTags; }
    /// The allowances that no call needed.
    std::vector<std::string> UnusedAllowances() const {
        std::vector<std::string> unused;
        for (const WorkedOut& known : _allowances)
            if (!_usedAllowances.contains(&known)) unused.push_back(fmt::format("{} {}", known.file, known.argument));
        return unused;
    }

private:
    void Scan(const CallWord& call) {
        for (const SourceFile& file : _sources) {
            if (!call.file.empty() && !file.path.ends_with(call.file)) continue;
            for (std::size_t at = file.text.find(call.word); at != std::string::npos;
                 at = file.text.find(call.word, at + 1)) {
                if (at > 0 && IsWordCharacter(file.text[at - 1])) continue;
                const std::size_t open = OpeningAfter(file.text, at + call.word.size());
                if (open == std::string::npos || !ReceiverFits(call, file.text, at)) continue;
                const std::vector<std::string> arguments = ArgumentsOf(file.text, open);
                for (const int index : call.arguments) {
                    if (std::size_t(index) >= arguments.size() || IsNoName(arguments[index])) continue;
                    Use use{.where = fmt::format("{}:{}", file.path, file.LineAt(at)),
                            .argument = arguments[index],
                            .kind = call.kind};
                    Understand(use, file, at);
                    _uses.push_back(std::move(use));
                }
            }
        }
    }

    /// Where the call's parenthesis opens, after the word and any template arguments; npos for no call.
    static std::size_t OpeningAfter(const std::string& text, std::size_t end) {
        if (end < text.size() && text[end] == '<') {
            int depth = 0;
            for (; end < text.size(); ++end) {
                if (text[end] == '<') ++depth;
                if (text[end] == '>' && --depth == 0) break;
                if (text[end] == ';' || text[end] == '{') return std::string::npos;
            }
            ++end;
        }
        return end < text.size() && text[end] == '(' ? end : std::string::npos;
    }

    /// Tags are also compared by hand, and given by the code as well as by the content.
    void ScanTags() {
        static const std::regex tag(R"re((->|\.)tag\s*(!=|==|=)\s*("[^"]*"|k[A-Z]\w*))re");
        for (const SourceFile& file : _sources)
            for (auto it = std::sregex_iterator(file.text.begin(), file.text.end(), tag); it != std::sregex_iterator();
                 ++it) {
                Use use{.where = fmt::format("{}:{}", file.path, file.LineAt(std::size_t(it->position()))),
                        .argument = (*it)[3],
                        .kind = Kind::Tag};
                Understand(use, file, std::size_t(it->position()));
                if ((*it)[2] != "=")
                    _uses.push_back(std::move(use));
                else
                    _givenTags.insert(use.names.begin(), use.names.end());
            }
    }

    /// A handler of a clip's events tells them apart by name.
    void ScanEventHandlers() {
        static const std::regex subscription(R"(onEvent \+= \{this, &(\w+)::(\w+)\})");
        for (const SourceFile& file : _sources)
            for (auto it = std::sregex_iterator(file.text.begin(), file.text.end(), subscription);
                 it != std::sregex_iterator(); ++it) {
                const std::regex handler((*it)[1].str() + "::" + (*it)[2].str() +
                                         R"(\(std::string_view (\w+)\) \{([^}]*)\})");
                std::smatch found;
                if (!std::regex_search(file.text, found, handler)) continue;
                const std::string body = found[2], event = found[1];
                const std::regex test("\\b" + event + R"re( == ("[^"]*"))re");
                for (auto name = std::sregex_iterator(body.begin(), body.end(), test); name != std::sregex_iterator();
                     ++name)
                    _uses.push_back(
                        {.where = fmt::format("{}:{}", file.path, file.LineAt(std::size_t(found.position()))),
                         .argument = (*name)[1],
                         .kind = Kind::ClipEvent,
                         .names = LiteralsIn((*name)[1].str()),
                         .understood = true});
            }
    }

    static bool ReceiverFits(const CallWord& call, const std::string& text, std::size_t at) {
        const std::size_t from = at > 60 ? at - 60 : 0;
        const std::string before = text.substr(from, at - from);
        static std::map<std::string_view, std::regex> compiled;
        const auto endsWith = [&](std::string_view pattern) {
            auto found = compiled.find(pattern);
            if (found == compiled.end())
                found = compiled.emplace(pattern, std::regex("(" + std::string(pattern) + ")$")).first;
            return std::regex_search(before, found->second);
        };
        return (call.receiver.empty() || endsWith(call.receiver)) && (call.unlike.empty() || !endsWith(call.unlike));
    }

    /// An empty argument, a declaration's parameter, or a value that is no text.
    static bool IsNoName(const std::string& argument) {
        static const std::regex declaration(R"(^(const )?[A-Za-z_][\w:]*(<.*>)?( ?[&*]+ ?| )[A-Za-z_]\w*( = .*)?$)");
        static const std::regex plain(R"(^(true|false|[-\d.f]+|nullptr|\*this)$)");
        return argument.empty() || std::regex_match(argument, declaration) || std::regex_match(argument, plain);
    }

    void Understand(Use& use, const SourceFile& file, std::size_t at) {
        const std::size_t lineStart = file.text.rfind('\n', at) + 1;
        const std::string_view line =
            std::string_view(file.text).substr(lineStart, file.text.find('\n', at) - lineStart);
        if (const WorkedOut* known = Allowance(file.path, use.argument, line)) return Apply(*known, use, file);
        ReadFromCode(use, file, at);
        if (use.understood) return;
        if (const WorkedOut* known = Allowance(file.path, "*", line)) Apply(*known, use, file);
    }

    void Apply(const WorkedOut& known, Use& use, const SourceFile& file) {
        _usedAllowances.insert(&known);
        use.understood = true;
        use.names = known.names;
        if (!known.constant.empty()) use.names = ValuesOf(std::string(known.constant));
        if (!known.passedBy.empty()) use.names = TextsPassedBy(known.passedBy, file);
        for (const std::string_view field : known.fields)
            for (std::string& value : _content.FieldValues(field)) use.names.push_back(std::move(value));
        // Fields or a table that give nothing are misspelt, or gone.
        if ((!known.fields.empty() || !known.constant.empty() || !known.passedBy.empty()) && use.names.empty())
            use.understood = false;
    }

    static std::vector<std::string> TextsPassedBy(std::string_view function, const SourceFile& file) {
        std::vector<std::string> texts;
        const std::string word(function);
        for (std::size_t at = file.text.find(word + "("); at != std::string::npos;
             at = file.text.find(word + "(", at + 1))
            for (const std::string& argument : ArgumentsOf(file.text, at + word.size()))
                for (std::string& text : LiteralsIn(argument)) texts.push_back(std::move(text));
        return texts;
    }

    void ReadFromCode(Use& use, const SourceFile& file, std::size_t at) {
        static const std::regex literals(
            R"re(^("(?:[^"\\]|\\.)*"|std::string(_view)?\("[^"]*"\)|[^"]*\? "[^"]*" : "[^"]*")$)re");
        if (std::regex_match(use.argument, literals)) {
            use.names = LiteralsIn(use.argument);
            use.understood = true;
            return;
        }
        if (use.argument.find('"') != std::string::npos) return;
        static const std::regex constant(R"(\bk[A-Z]\w*)"), member(R"(\b(Scenes|Clip)::(\w+))");
        std::smatch found;
        if (std::regex_search(use.argument, found, member)) {
            // Members of an enumeration whose names are those of scenes or of the finger's clips; None is neither.
            for (auto it = std::sregex_iterator(use.argument.begin(), use.argument.end(), member);
                 it != std::sregex_iterator(); ++it)
                if ((*it)[2] != "None") use.names.push_back((*it)[2]);
            use.understood = true;
        } else if (std::regex_search(use.argument, found, constant)) {
            use.names = LocalValuesOf(found.str(), file, at);
            if (use.names.empty()) use.names = PairedValuesOf(found.str(), file);
            if (use.names.empty()) use.names = ValuesOf(found.str());
            use.understood = !use.names.empty();
        } else {
            ReadFromLoop(use, file, at);
            if (!use.understood) ReadFromContent(use, file);
            if (!use.understood) ReadFromTable(use, file);
        }
    }

    /// A name that the nearest loop before the call takes from a list of texts.
    static void ReadFromLoop(Use& use, const SourceFile& file, std::size_t at) {
        const std::size_t from = at > 300 ? at - 300 : 0;
        const std::string before = file.text.substr(from, at - from);
        const std::regex loop(R"(for \(const [\w:* ]+\b)" + use.argument + R"( : \{([^}]*)\}\))");
        for (auto it = std::sregex_iterator(before.begin(), before.end(), loop); it != std::sregex_iterator(); ++it)
            use.names = LiteralsIn((*it)[1].str());
        use.understood = !use.names.empty();
    }

    /// A table of names in the same file, whatever it is called.
    void ReadFromTable(Use& use, const SourceFile& file) {
        static const std::regex table(R"(^[A-Za-z_]\w*)");
        std::smatch found;
        if (!std::regex_search(use.argument, found, table)) return;
        const std::regex definition("\\b" + found.str() + R"((\[\w*\])?\s*(=|\{)([^;]*);)");
        static const std::regex literal(R"re("(?:[^"\\]|\\.)*")re"), onlyTexts(R"(^[\s{},]*$)");
        if (!std::regex_search(file.text, found, definition)) return;
        // A list of texts, and nothing that is worked out.
        if (!std::regex_match(std::regex_replace(found[3].str(), literal, ""), onlyTexts)) return;
        use.names = LiteralsIn(found[3].str());
        use.understood = !use.names.empty();
    }

    /// A field that the content sets, described beside the call: what every scene and template gives it.
    void ReadFromContent(Use& use, const SourceFile& file) {
        static const std::regex identifier(R"(\b[A-Za-z_]\w*\b)");
        const auto described = _describedFields.find(fs::path(file.path).replace_extension().string());
        if (described == _describedFields.end()) return;
        for (auto it = std::sregex_iterator(use.argument.begin(), use.argument.end(), identifier);
             it != std::sregex_iterator() && !use.understood; ++it) {
            const std::string name = it->str();
            if (!described->second.contains(name)) continue;
            for (std::string& value : _content.FieldValues("." + name))
                if (!ParseNumber<double>(value) && value != "true" && value != "false") use.names.push_back(value);
            use.understood = true;
        }
    }

    const WorkedOut* Allowance(std::string_view path, std::string_view argument, std::string_view line) const {
        for (const WorkedOut& known : _allowances)
            if (path.find(known.file) != std::string_view::npos && known.argument == argument &&
                line.find(known.line) != std::string_view::npos)
                return &known;
        return nullptr;
    }

    /// The texts of the last definition of that name before the call, in its own file: a function may have its own.
    static std::vector<std::string> LocalValuesOf(const std::string& constant, const SourceFile& file, std::size_t at) {
        const std::regex definition("\\b" + constant + R"((\[\w*\])?\s*(=|\{)([^;]*);)");
        std::vector<std::string> values;
        const auto end = file.text.begin() + std::ptrdiff_t(at);
        for (auto it = std::sregex_iterator(file.text.begin(), end, definition); it != std::sregex_iterator(); ++it)
            if (std::vector<std::string> given = LiteralsIn(OwnPart((*it)[3])); !given.empty()) values = given;
        return values;
    }

    /// The texts of a definition in the header or the code that goes with the file.
    std::vector<std::string> PairedValuesOf(const std::string& constant, const SourceFile& file) const {
        const std::string stem = fs::path(file.path).replace_extension().string();
        for (const SourceFile& paired : _sources)
            if (&paired != &file && fs::path(paired.path).replace_extension().string() == stem)
                if (std::vector<std::string> values = LocalValuesOf(constant, paired, paired.text.size());
                    !values.empty())
                    return values;
        return {};
    }

    /// `*kA = "a", *kB = "b";` declares two.
    static std::string OwnPart(const std::string& initializer) {
        return std::regex_replace(initializer, std::regex(R"(,\s*\*?k[A-Z]\w*\s*=.*)"), "");
    }

    /// The texts with which a named constant is defined, wherever it is.
    std::vector<std::string> ValuesOf(const std::string& constant) {
        const auto known = _constants.find(constant);
        if (known != _constants.end()) return known->second;
        return _constants[constant] = FindValuesOf(constant);
    }

    std::vector<std::string> FindValuesOf(const std::string& constant) const {
        const std::regex definition("\\b" + constant + R"((\[\w*\])?\s*(=|\{)([^;]*);)");
        for (const SourceFile& file : _sources) {
            std::smatch found;
            if (file.text.find(constant) != std::string::npos && std::regex_search(file.text, found, definition)) {
                if (std::vector<std::string> values = LiteralsIn(OwnPart(found[3])); !values.empty()) return values;
            }
        }
        return {};
    }

    const ContentNames& _content;
    std::vector<SourceFile> _sources;
    std::span<const WorkedOut> _allowances;
    /// By source file, without its ending, so that a header and its code share them.
    std::map<std::string, std::set<std::string>> _describedFields;
    std::map<std::string, std::vector<std::string>> _constants;
    Names _givenTags;
    std::set<const WorkedOut*> _usedAllowances;
    std::vector<Use> _uses;
};

} // namespace names
