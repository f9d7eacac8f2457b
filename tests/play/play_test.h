#pragma once

#include <gmock/gmock.h>

#include "engine/core/data.h"
#include "support/scratch_folder.h"

/// Plays the real game through `playtest`, as a script would.
class PlayTest : public testing::Test {
protected:
    /// From the menu to the tools' looks, by the waiting room: through the opening story on a first run, straight there
    /// later. The tap chooses the client on the middle chair.
    static constexpr char kMenuToLooks[] = "until MainMenu\nwait 0.5\ntap Play\nuntil ChooseAClient\nwait 0.5\n"
                                           "tap 798 290\nuntil InSalonInstrumentSkins\n";

    struct Outcome {
        int exitCode = 0;
        /// Standard output, and standard error.
        std::string output, log;

        /// The answers that hold a state, in order.
        std::vector<engine::Data> Dumps() const;
    };

    /// Runs a program of the build folder, with this test's data folder, and with `input` as its standard input.
    Outcome Run(const std::string& programAndOptions, const std::string& input = {},
                const std::string& environment = {}) const;
    /// Expects the script to pass, and answers with its dumps.
    std::vector<engine::Data> Play(const std::string& options, const std::string& script) const;

    /// The active object whose path ends so; null when there is none.
    static const engine::Data* FindIn(const engine::Data& dump, std::string_view path);
    /// The same; throws when there is none.
    static const engine::Data& ObjectIn(const engine::Data& dump, std::string_view path);

    /// The clips playing. In the menu, the host's own greetings and giggle are left out: they come and go by
    /// themselves.
    static std::vector<std::string> SoundsIn(const engine::Data& dump);

    ScratchFolder scratch;
    /// The switches of the ads' stand-in. A script that plays through ads says so; the others go without.
    std::string ads = "off";
};
