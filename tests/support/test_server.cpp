/*
 * Serves prepared replies over HTTPS on the loopback address, listening on a thread of its own
 * while the test steps the engine. Each request is noted and its reply looked up under a mutex;
 * the reply is then sent from a copy, whole, cut off, stalled or in chunks. Making a server
 * creates its certificate, binds a free port, waits until the server runs and adds the certificate
 * to the network's authorities.
 */
#include "support/test_server.h"

#include <httplib.h>
#include <openssl/pem.h>

#include "engine/net/network.h"
#include "engine/runtime/runtime.h"

namespace {

constexpr const char* kHost = "127.0.0.1";

/// A key, and a certificate for the host that is its own authority.
struct Identity {
    Identity() {
        // Authorities are looked up by subject name, so servers made in one process need different
        // ones.
        static int made = 0;
        const std::string name = "Test server " + std::to_string(++made);
        X509* own = certificate.get();
        X509_set_version(own, X509_VERSION_3);
        // Valid from an hour ago until an hour from now.
        X509_gmtime_adj(X509_getm_notBefore(own), -3600);
        X509_gmtime_adj(X509_getm_notAfter(own), 3600);
        X509_NAME_add_entry_by_txt(X509_get_subject_name(own), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0);
        X509_set_issuer_name(own, X509_get_subject_name(own));
        X509_set_pubkey(own, key.get());
        // Clients connect to a bare address, which is matched against an IP entry here and not
        // against the common name.
        Extend(NID_subject_alt_name, std::string("IP:") + kHost);
        Extend(NID_basic_constraints, "CA:TRUE");
        // Signing comes last, because the signature covers all that was set before.
        X509_sign(own, key.get(), EVP_sha256());
    }

    void Extend(int kind, const std::string& value) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, nullptr, kind, value.c_str());
        // The certificate takes a copy, so the extension still has to be freed here.
        X509_add_ext(certificate.get(), extension, -1);
        X509_EXTENSION_free(extension);
    }

    std::string Pem() const {
        const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
        PEM_write_bio_X509(memory.get(), certificate.get());
        char* text = nullptr;
        const long size = BIO_get_mem_data(memory.get(), &text);
        // The text belongs to the BIO and has no closing zero, so it is copied by size before the
        // BIO goes.
        return {text, std::size_t(size)};
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};
};

} // namespace

struct TestServer::Site {
    // Requests that end in a 404 are noted too. The note keeps the query, but the lookup goes by
    // the path without it. Returning a copy lets Serve replace the entry while this reply is still
    // being sent.
    Reply Note(const httplib::Request& request) {
        const std::lock_guard lock(mutex);
        requests.push_back({request.target, {request.headers.begin(), request.headers.end()}});
        const auto served = replies.find(request.path);
        return served == replies.end() ? Reply{.status = 404} : served->second;
    }

    void Answer(const httplib::Request& request, httplib::Response& response) {
        const Reply reply = Note(request);
        response.status = reply.status;
        response.headers = {reply.headers.begin(), reply.headers.end()};
        if (reply.body.empty()) return;
        // In this branch the cut and the stall play no part.
        if (reply.announced) {
            response.set_header("Content-Length", std::to_string(*reply.announced));
            response.set_chunked_content_provider("application/octet-stream",
                                                  [body = reply.body](std::size_t, httplib::DataSink& sink) {
                                                      sink.write(body.data(), body.size());
                                                      sink.done();
                                                      return true;
                                                  });
            return;
        }
        response.set_content_provider(
            reply.body.size(), "application/octet-stream",
            [this, reply](std::size_t sent, std::size_t, httplib::DataSink& sink) { return Send(reply, sent, sink); });
    }

    /// The next stretch of the body. False closes the connection.
    bool Send(const Reply& reply, std::size_t sent, httplib::DataSink& sink) {
        // An unset option equals no number, so neither this test nor the next applies without one.
        if (sent == reply.cutAfter) return false;
        // Blocks for as long as the flag is true. After EndStalls, sending goes on from the same
        // byte.
        if (sent == reply.stallAfter) stalling.wait(true);
        std::size_t end = reply.body.size();
        // Each call sends up to the next stop. An unset option ranks below every number and is
        // passed over, like a stop already reached. With 10 bytes, a stall after 4 and a cut after
        // 7, the calls send bytes 0 to 4, wait, send 4 to 7, and then close.
        for (const auto& stop : {reply.cutAfter, reply.stallAfter})
            if (stop > sent) end = std::min(end, *stop);
        return sink.write(reply.body.data() + sent, end - sent);
    }

    // Must stay above the server, which is built from its certificate and key.
    Identity identity;
    httplib::SSLServer server{identity.certificate.get(), identity.key.get()};
    int port = 0;
    std::thread thread;
    std::atomic<bool> stalling = true;

    std::mutex mutex;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;
};

TestServer::TestServer() : _site(std::make_unique<Site>()) {
    httplib::Server& server = _site->server;
    server.set_keep_alive_max_count(1); // an open connection would hold up the end of the test
    server.set_tcp_nodelay(true);
    server.Get(".*", std::bind_front(&Site::Answer, _site.get()));
    _site->port = server.bind_to_any_port(kHost);
    if (_site->port <= 0) throw std::runtime_error("the test server cannot listen");
    _site->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
    // Appended, so that several servers can be trusted at once.
    engine::Network::Current().extraAuthorities += _site->identity.Pem();
}

TestServer::~TestServer() {
    // A reply still waiting in Send would keep the listening thread from ending, and the join
    // would hang.
    EndStalls();
    _site->server.stop();
    _site->thread.join();
}

std::string TestServer::Url(const std::string& path) const {
    return std::string("https://") + kHost + ':' + std::to_string(_site->port) + path;
}

void TestServer::Serve(const std::string& path, Reply reply) {
    const std::lock_guard lock(_site->mutex);
    // Arms the stall again after an earlier EndStalls. The flag is shared by all paths, so ending
    // stalls frees every waiting reply.
    if (reply.stallAfter) _site->stalling = true;
    _site->replies[path] = std::move(reply);
}

void TestServer::EndStalls() {
    _site->stalling = false;
    _site->stalling.notify_all();
}

std::vector<TestServer::Request> TestServer::Requests() const {
    const std::lock_guard lock(_site->mutex);
    return _site->requests;
}

// The condition is tested before the first frame, so one that already holds runs none. Replies
// arrive in real time however fast the frames go, hence the wall clock.
bool RunUntil(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        engine::Runtime::Step(1.0 / 60);
    }
    return true;
}
