/*
 * Runs HTTP GETs through one libcurl multi handle without blocking the game. Start sets up a
 * transfer and returns its shared TextRequest at once; the input phase then calls Advance, which
 * moves the transfers on, fills in the outcome and runs the completion actions. A caller can thus
 * poll `done` or pass an action tied to an owner. In a loopback-only run, the host is checked
 * before the start, at each redirect and again when a socket is opened.
 */
#include "platform/net/WebClient.h"

#include <curl/curl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/engine/Game.h"
#include "platform/engine/Guard.h"

namespace Vessik::Engine::Net {

namespace {
void InitialiseLibraryOnce() {
  // If the start throws, call_once leaves the flag unset, so the next caller tries again.
  static std::once_flag once;
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("libcurl could not start");
  });
}
bool IsLoopbackAddress(const curl_sockaddr& address) {
  if (address.family == AF_INET) {
    const auto& ipv4 = reinterpret_cast<const sockaddr_in&>(address.addr);
    return (ntohl(ipv4.sin_addr.s_addr) >> 24) == 127;
  }
  if (address.family == AF_INET6) {
    const auto& ipv6 = reinterpret_cast<const sockaddr_in6&>(address.addr);
    return IN6_IS_ADDR_LOOPBACK(&ipv6.sin6_addr);
  }
  return false;
}

// Refuses every connection off this machine, redirects included.
curl_socket_t OpenLoopbackSocket(void*, curlsocktype, curl_sockaddr* address) {
  // libcurl calls this once it has an address, so it also stops a host name that resolves to
  // another machine. CURL_SOCKET_BAD makes the connection attempt fail.
  if (!IsLoopbackAddress(*address)) return CURL_SOCKET_BAD;
  return socket(address->family, address->socktype, address->protocol);
}

// The URL (relative to `base`, when given) names this machine; no name lookup is needed to tell.
bool NamesLoopbackHost(const std::string& url, const char* base = nullptr) {
  CURLU* parsed = curl_url();
  char* host = nullptr;
  bool loopback = false;
  // Setting a URL on a handle that already holds one resolves it against that one, so a relative
  // target such as /next takes the host of `base`. Text that does not parse counts as not
  // loopback.
  bool baseSet = !base || curl_url_set(parsed, CURLUPART_URL, base, 0) == CURLUE_OK;
  if (baseSet && curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
      curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
    std::string name = host;
    loopback = name == "localhost" || name == "[::1]" || name.starts_with("127.");
  }
  curl_free(host);
  curl_url_cleanup(parsed);
  return loopback;
}
}  // namespace

// Owns the multi handle and the transfers in it. libcurl keeps raw pointers to each Transfer, so
// they are held by unique_ptr: the vector may move its entries while the objects stay where they
// are.
struct WebClient::Transfers {
  struct Transfer {
    CURL* handle = nullptr;
    // Shared with the caller, who can go on reading the outcome after the transfer itself is gone.
    std::shared_ptr<TextRequest> request;
    std::shared_ptr<const LifeToken> ownerToken;  // null: nobody to tell
    std::function<void(const TextRequest&)> done;
    char errorText[CURL_ERROR_SIZE] = {};
    std::size_t replyLimit = MaximumReplyBytes;
    bool tooLarge = false;
    bool refused = false;  // off this machine in a loopback-only run
    bool redirectRefused = false;  // a redirect off this machine in a loopback-only run
    bool loopbackOnly = false;
    bool headersOnly = false;  // asked without the body
  };

  Transfers() : multi(curl_multi_init()) {
    if (!multi) throw std::runtime_error("libcurl could not make a transfer set");
  }
  ~Transfers() {
    for (auto& transfer : running) {
      // Refused transfers were never added to the multi handle. The others must leave it before
      // their own handle is cleaned up, and the multi handle goes last.
      if (!transfer->refused) curl_multi_remove_handle(multi, transfer->handle);
      curl_easy_cleanup(transfer->handle);
    }
    curl_multi_cleanup(multi);
  }

  static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    std::size_t bytes = size * count;
    // Checked before appending, so the text never grows past the limit. With a limit of 1000 and
    // 900 bytes held, a chunk of 100 fits and one of 101 ends the transfer.
    if (transfer.request->text.size() + bytes > transfer.replyLimit) {
      transfer.tooLarge = true;
      return 0;  // ends the transfer with a write error
    }
    transfer.request->text.append(data, bytes);
    return bytes;
  }

  // Keeps the final reply's header lines, and in a loopback-only run ends the
  // transfer at a redirect off this machine, before it is followed and its
  // host looked up.
  static std::size_t ReceiveHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    std::string_view line(data, size * count);
    if (transfer.loopbackOnly && RedirectsOffThisMachine(transfer, line)) {
      transfer.redirectRefused = true;
      return 0;  // ends the transfer with a write error
    }
    KeepHeader(*transfer.request, line);
    return line.size();
  }

  // Called once per header line. "Content-Type: text/plain" is kept as the name "Content-Type" and
  // the value "text/plain", without the blanks and line end around it. The empty line that closes
  // the headers has no colon and is skipped; a header with a blank value is kept with an empty
  // one.
  static void KeepHeader(TextRequest& request, std::string_view line) {
    if (line.starts_with("HTTP/")) {
      request.headers.clear();  // a new reply: a redirect's or an interim one's lines go
      return;
    }
    auto colon = line.find(':');
    if (colon == std::string_view::npos) return;
    auto value = line.substr(colon + 1);
    auto first = value.find_first_not_of(" \t");
    auto last = value.find_last_not_of(" \t\r\n");
    value = first == std::string_view::npos ? std::string_view() : value.substr(first, last - first + 1);
    request.headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
  }

  static bool RedirectsOffThisMachine(Transfer& transfer, std::string_view line) {
    constexpr std::string_view name = "location:";
    long status = 0;
    // The status line comes before the other headers, so the code of the current reply is already
    // known here.
    curl_easy_getinfo(transfer.handle, CURLINFO_RESPONSE_CODE, &status);
    auto sameLetter = [](char lower, char any) { return lower == std::tolower(static_cast<unsigned char>(any)); };
    // Only a 3xx reply is followed, so a Location header on any other status is harmless. `name`
    // is in lower case and the line's letters are lowered to match; the size check keeps
    // std::equal within the line.
    if (status < 300 || status > 399 || line.size() <= name.size() ||
        !std::equal(name.begin(), name.end(), line.begin(), sameLetter)) {
      return false;
    }
    std::string_view target = line.substr(name.size());
    auto first = target.find_first_not_of(" \t");
    auto last = target.find_last_not_of(" \t\r\n");
    if (first == std::string_view::npos) return false;
    char* current = nullptr;
    // The target may be relative, so it is judged against the URL this reply came from, which
    // after an earlier redirect is not the one first asked for. libcurl owns this string, and it
    // must not be freed.
    curl_easy_getinfo(transfer.handle, CURLINFO_EFFECTIVE_URL, &current);
    return !NamesLoopbackHost(std::string(target.substr(first, last - first + 1)), current);
  }

  void Start(std::unique_ptr<Transfer> transfer, double timeoutSeconds, bool loopbackOnly) {
    CURL* handle = curl_easy_init();
    if (!handle) throw std::runtime_error("libcurl could not make a transfer");
    transfer->handle = handle;
    // libcurl takes 0 as no timeout at all, so zero and negative values become 1 ms; 2.5 seconds
    // becomes 2500.
    auto timeoutMs = static_cast<long>(std::max(timeoutSeconds, 0.001) * 1000);
    curl_easy_setopt(handle, CURLOPT_URL, transfer->request->url.c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    // Must come after CURLOPT_HTTPGET, which switches NOBODY off again.
    if (transfer->headersOnly) curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Covers the whole transfer, redirects included.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(handle, CURLOPT_PRIVATE, transfer.get());
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &ReceiveHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, transfer.get());
    transfer->loopbackOnly = loopbackOnly;
    if (loopbackOnly) {
      curl_easy_setopt(handle, CURLOPT_OPENSOCKETFUNCTION, &OpenLoopbackSocket);
      // Not even looked up: it fails on the next advance.
      transfer->refused = !NamesLoopbackHost(transfer->request->url);
    }
    // A refused transfer still joins `running`, so its failure is reported from Advance like any
    // other and not from within Start.
    if (!transfer->refused) curl_multi_add_handle(multi, handle);
    running.push_back(std::move(transfer));
  }

  // Moves transfers forward without waiting; returns the finished ones.
  std::vector<std::unique_ptr<Transfer>> Advance() {
    std::vector<std::unique_ptr<Transfer>> finished;
    for (auto it = running.begin(); it != running.end();) {
      // Refused transfers are finished here by hand, because the multi handle does not know them
      // and will never report them.
      if (!(*it)->refused) {
        ++it;
        continue;
      }
      Finish(**it, CURLE_COULDNT_CONNECT);
      curl_easy_cleanup((*it)->handle);
      finished.push_back(std::move(*it));
      it = running.erase(it);
    }
    if (running.empty()) return finished;
    int stillRunning = 0;
    curl_multi_perform(multi, &stillRunning);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      Transfer* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      // The result is read before the handle is removed below, as the message does not outlive
      // curl_multi_remove_handle.
      Finish(*transfer, message->data.result);
      auto it = std::find_if(running.begin(), running.end(), [&](const auto& t) { return t.get() == transfer; });
      curl_multi_remove_handle(multi, transfer->handle);
      curl_easy_cleanup(transfer->handle);
      // Moved out before the erase, which would otherwise destroy the transfer along with its
      // completion action.
      finished.push_back(std::move(*it));
      running.erase(it);
    }
    return finished;
  }

  // Fills in the outcome. The order of the checks matters: a refused redirect and an oversized
  // reply both reach libcurl as a plain write error, so the flags set in the callbacks are looked
  // at before `result`.
  static void Finish(Transfer& transfer, CURLcode result) {
    TextRequest& request = *transfer.request;
    // Stays 0 when no reply came.
    curl_easy_getinfo(transfer.handle, CURLINFO_RESPONSE_CODE, &request.status);
    request.done = true;
    if (transfer.refused || transfer.redirectRefused) {
      request.error = "this run reaches only this machine";
      request.errorKind = RequestError::Connection;
    } else if (transfer.tooLarge) {
      request.error = "the reply is larger than " + std::to_string(transfer.replyLimit) + " bytes";
      request.errorKind = RequestError::Data;
    } else if (result != CURLE_OK) {
      // The error buffer has the more detailed message, but libcurl may leave it empty; the
      // general text for the code then stands in.
      request.error = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(result);
      request.errorKind = KindOf(result);
    } else if (request.status < 200 || request.status > 299) {
      request.error = "HTTP status " + std::to_string(request.status);
      request.errorKind = RequestError::Protocol;
    }
    // Success means that no branch above wrote an error, so each failure must set a non-empty one.
    request.succeeded = request.error.empty();
    if (!request.succeeded) {
      // Drops a partly received body and the headers, so a failed request never shows half a
      // reply.
      request.text.clear();
      request.headers.clear();
    }
  }

  static RequestError KindOf(CURLcode result) {
    switch (result) {
      case CURLE_COULDNT_RESOLVE_HOST:
      case CURLE_COULDNT_RESOLVE_PROXY:
      case CURLE_COULDNT_CONNECT:
      case CURLE_OPERATION_TIMEDOUT:
      case CURLE_SEND_ERROR:
      case CURLE_RECV_ERROR:
      case CURLE_GOT_NOTHING:
        return RequestError::Connection;
      case CURLE_WRITE_ERROR:
      case CURLE_OUT_OF_MEMORY:
      case CURLE_BAD_CONTENT_ENCODING:
        return RequestError::Data;
      // Whatever is not listed counts as Protocol, such as a certificate that fails or too many
      // redirects.
      default:
        return RequestError::Protocol;
    }
  }

  CURLM* multi;
  std::vector<std::unique_ptr<Transfer>> running;
};

WebClient::WebClient(Game& game) : loopbackOnly(game.Options().loopbackOnly) {
  // Must come before Transfers is made, since its constructor already calls libcurl.
  InitialiseLibraryOnce();
  transfers = std::make_unique<Transfers>();
  inputPhase = game.Phases().input.Subscribe(*this, [this] { Advance(); });
}

// Defined here, where Transfers is a complete type, as deleting it requires.
WebClient::~WebClient() = default;

WebClient& WebClient::Current() { return Game::Current().Module<WebClient>(); }

std::shared_ptr<const TextRequest> WebClient::Get(std::string url, std::size_t replyLimit) {
  return Start(std::move(url), replyLimit, false);
}

std::shared_ptr<const TextRequest> WebClient::Start(std::string url, std::size_t replyLimit, bool headersOnly) {
  auto transfer = std::make_unique<Transfers::Transfer>();
  transfer->headersOnly = headersOnly;
  // A caller can lower the limit but not raise it above MaximumReplyBytes.
  transfer->replyLimit = std::min(replyLimit, MaximumReplyBytes);
  transfer->request = std::make_shared<TextRequest>();
  transfer->request->url = std::move(url);
  // Copied before the transfer is moved away, so there is still something to return.
  auto request = transfer->request;
  transfers->Start(std::move(transfer), timeoutSeconds, loopbackOnly);
  return request;
}

std::shared_ptr<const TextRequest> WebClient::Get(std::string url, const Object& owner,
                                                  std::function<void(const TextRequest&)> done) {
  auto request = Get(std::move(url));
  Notify(owner, std::move(done));
  return request;
}

std::shared_ptr<const TextRequest> WebClient::GetHeaders(std::string url, const Object& owner,
                                                         std::function<void(const TextRequest&)> done) {
  auto request = Start(std::move(url), MaximumReplyBytes, true);
  Notify(owner, std::move(done));
  return request;
}

void WebClient::Notify(const Object& owner, std::function<void(const TextRequest&)> done) {
  // Relies on the request just started being the last in `running`, so nothing may start another
  // between Start and this call. The action cannot be missed, because transfers finish only in
  // Advance.
  auto& started = *transfers->running.back();
  started.ownerToken = owner.Token();
  started.done = std::move(done);
}

std::size_t WebClient::RunningCount() const { return transfers->running.size(); }

void WebClient::Advance() {
  // Completion actions may start new requests: they run after the sweep.
  for (auto& transfer : transfers->Advance()) {
    // Skips requests without an action and those whose owner has died since. The token is held by
    // shared_ptr, so it can be read even after the owner is gone.
    if (!transfer->done || !transfer->ownerToken || !transfer->ownerToken->alive) continue;
    Guarded("the completion of a request to " + transfer->request->url, [&] { transfer->done(*transfer->request); });
  }
}

}  // namespace Vessik::Engine::Net
