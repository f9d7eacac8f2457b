#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// A real HTTPS server on this machine, with a certificate that it makes and signs itself. Web requests trust it from
/// its making on. A path that is not served gets a 404.
class TestServer {
public:
    using Headers = std::map<std::string, std::string>;

    struct Reply {
        std::string body;
        int status = 200;
        Headers headers;
        /// The whole size is announced, but after this many bytes the connection is closed,
        std::optional<std::size_t> cutAfter;
        /// or nothing more comes until `EndStalls`.
        std::optional<std::size_t> stallAfter;
        /// The body goes in chunks, which end cleanly, beside a size announced in the headers that may be larger.
        std::optional<std::size_t> announced;
    };

    struct Request {
        /// With its query.
        std::string path;
        Headers headers;
    };

    TestServer();
    ~TestServer();

    /// Paths start with a slash.
    std::string Url(const std::string& path = {}) const;
    /// Takes the place of what was served there.
    void Serve(const std::string& path, Reply reply);
    void EndStalls();
    /// All that have come so far, in order.
    std::vector<Request> Requests() const;

private:
    struct Site;
    std::unique_ptr<Site> _site;
};

/// Runs frames until the condition holds. False if it has not after half a minute by the wall clock.
[[nodiscard]] bool RunUntil(const std::function<bool()>& condition);
