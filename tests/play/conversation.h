#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

#include "engine/core/data.h"

/// A game of `playtest` that is talked to one command at a time, so that the next move can follow from what is seen.
/// It runs in `folder`, on the data folder "data" there, and logs to "log".
class Conversation {
public:
    Conversation(const std::string& folder, const std::string& options);
    Conversation(const Conversation&) = delete;
    ~Conversation();

    /// Fails the test on an error answer.
    engine::Data Say(const std::string& command);
    /// Closes the input, as a script's end does, and answers with the exit code.
    int Finish();

private:
    pid_t _pid = -1;
    FILE* _in = nullptr;
    FILE* _out = nullptr;
};

struct Candy {
    std::string tag;
    double x, y;
};

std::vector<Candy> CandiesIn(const engine::Data& dump);
/// Two of a kind, nearest first: the ones a child would try.
std::vector<std::pair<Candy, Candy>> LikelyPairs(const std::vector<Candy>& candies);
/// Slides a finger from candy to candy of the likeliest pairs, up to four, until one links: answers whether one did.
bool LinkAPair(Conversation& game, const std::vector<Candy>& candies);
