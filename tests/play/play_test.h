#pragma once

#include <gmock/gmock.h>

#include "engine/core/data.h"
#include "support/scratch_folder.h"

/// Plays the real game through `playtest`, as a script would.
class PlayTest : public testing::Test {
protected:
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

    ScratchFolder scratch;
};
