#pragma once

#include <deque>
#include <memory>

#include "engine/net/web_request.h"

namespace engine {

/// A request as the web thread performs it, and what it has brought that the frame has not taken yet.
struct TransferJob;

/// The game's side of a `WebRequest`. The web thread makes the connections and follows redirects itself, so that
/// every address passes the same checks; once a frame, the main thread takes what it has brought.
class Transfer {
public:
    struct Answer {
        int code = 0;
        std::vector<WebHeader> headers;
        std::string body;
    };

    /// Checks the first address at once; the request goes to the web thread with the next frame.
    Transfer(std::string firstUrl, WebOptions options);
    Transfer(const Transfer&) = delete;
    ~Transfer() { Drop(); }

    bool IsDone() const { return _done; }
    void Abort();

    /// Calls no code of the game. Takes no lock while no request is under way.
    static void AdvanceAll();
    /// Stops the web thread; it starts again with the next request.
    static void AbortAll();

    const std::string url;
    Answer answer;
    std::string error;

private:
    /// With the web thread's lock held: what has come since the last frame.
    void Collect();
    /// Hands what has come to the game, at most a frame's share of the body.
    void Deliver();
    void Finish(std::string problem);
    /// Leaves the requests under way, and tells the web thread to let go of it.
    void Drop();

    const float _timeoutSeconds;
    const std::size_t _mostBytes;
    const double _startTime;
    std::shared_ptr<TransferJob> _job;
    bool _done = false;
    bool _handedOver = false;
    int _attempt = 0;
    std::size_t _headersSeen = 0;
    /// Pieces of the body, in order, that the game has not been given yet.
    std::deque<std::string> _arrived;
    bool _roomMade = false;
    /// The web thread is done with it, with this error or none.
    bool _finished = false;
    std::string _outcome;
};

} // namespace engine
