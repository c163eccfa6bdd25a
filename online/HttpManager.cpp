/*
 * Puts gateway messages on the HttpClient queue and turns the answers into events, one frame at a
 * time. A message must pass CanSendMessage; it is then queued, or posted at once by HttpPostImmi.
 * Update drives the client, whose answers come back through OnReceivePackage and go on to Deliver
 * one result at a time. An answer with a different token starts a reload instead of being
 * delivered. Plain requests and log records skip both the gate and the queue. Init has to make
 * client_ before anything is sent.
 */
#include "online/HttpManager.h"

#include <algorithm>
#include <cctype>

#include "assets/Global.h"
#include "assets/NetEventDefine.h"
#include "foundation/TimeManager.h"
#include "online/GameLogUtils.h"
#include "online/NetEventManager.h"
#include "online/NetLogText.h"
#include "online/OnlineSettings.h"
#include "online/OnlineTexts.h"
#include "online/UserDataManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/net/NetHook.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/Engine.h"
#include "play/GemManager.h"

namespace Vantor {
namespace {

using platform::Format;
using platform::Log;
namespace T = OnlineTexts;

constexpr int32_t kStaleDataCode = 1015;

// RFC 3986: letters, digits and "-._~" stay; every other byte becomes %XX.
std::string PercentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    // The cast keeps bytes above 0x7F from being negative, which std::isalnum does not accept and
    // which would index kHex out of range. A space (0x20) becomes "%20". "%" itself is encoded, so
    // text that is already encoded changes again: "%20" gives "%2520".
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0F];
    }
  }
  return out;
}

// The coroutine owns the request until it is done; the lambda refers to the copy held in the
// coroutine frame, so it stays valid across the wait. Any result other than Success ends here
// without a call to finish.
platform::Coroutine PostAndFinish(std::unique_ptr<platform::WebRequest> request, std::function<void()> finish) {
  auto wait = platform::WaitUntil([&request] { return request->isDone(); });
  co_await wait;
  if (request->result() == platform::WebRequestResult::Success && finish) finish();
}

}  // namespace

bool HttpManager::CanSendMessage(std::string_view id) {
  // After login the data mode no longer matters. Before it, "reload" has to pass even while
  // Refreshing, because OnReceivePackage sets that mode just before it queues the reload.
  if (Global::LoginSuccess) return true;
  if (id == NetEventDefine::Login || id == NetEventDefine::Reload) return true;
  return Global::dataMode != Global::DataMode::Refreshing && Global::dataMode != Global::DataMode::Readonly;
}

void HttpManager::Init() {
  client_ = std::make_unique<HttpClient>(OnlineSettings::GatewayKey());
  client_->OnReceivePackage.Add(platform::Listener<void(const NetPackage&)>(this, &HttpManager::OnReceivePackage));
  if (platform::Engine* engine = platform::Engine::Current()) platform::NetHook::Install(*engine);
}

void HttpManager::Update() {
  client_->SendStep();
  client_->ReceiveStep();
  // Frees the requests from SendHttpRequestImmi once they are done, whether they succeeded or not;
  // their results are not looked at.
  std::erase_if(unqueued_, [](const std::unique_ptr<platform::WebRequest>& r) { return r->isDone(); });
}

void HttpManager::SetDetailLogEnable(bool enabled) { client_->detailLog = enabled; }

void HttpManager::HttpPost(HttpNetMsgPtr msg) {
  if (!msg || !CanSendMessage(msg->id)) return;
  // Changes the shared object, so the caller's message becomes a POST as well. The message keeps
  // its own tryCount, while the overloads that take an address copy the client's.
  msg->httpType = HttpType::Post;
  client_->Enqueue(std::move(msg));
}

void HttpManager::SendMsg(HttpNetMsgPtr msg) {
  if (!msg || !CanSendMessage(msg->id)) return;
  client_->Enqueue(std::move(msg));
}

void HttpManager::HttpPost(const std::string& url, const std::string& id, std::optional<std::string> text) {
  if (!CanSendMessage(id)) return;
  auto msg = std::make_shared<HttpNetMsg>(id, url, HttpType::Post);
  msg->tryCount = client_->webReqTryCount;
  msg->param = std::move(text);
  client_->Enqueue(std::move(msg));
}

void HttpManager::HttpGet(const std::string& url, const std::string& id, std::optional<std::string> text) {
  if (!CanSendMessage(id)) return;
  auto msg = std::make_shared<HttpNetMsg>(id, url, HttpType::Get);
  msg->tryCount = client_->webReqTryCount;
  msg->param = std::move(text);
  client_->Enqueue(std::move(msg));
}

void HttpManager::HttpGet(const std::string& url, const std::string& id,
                          const std::vector<std::pair<std::string, std::string>>& dictionary) {
  if (dictionary.empty()) return HttpGet(url, id, std::nullopt);
  std::string query;
  for (const auto& [key, value] : dictionary) {
    // Each pair adds at least "=", so the query is empty only before the first one. The pairs ("a
    // b", "1&2") and ("c", "") give "a%20b=1%262&c=".
    if (!query.empty()) query += '&';
    query += PercentEncode(key) + "=" + PercentEncode(value);
  }
  HttpGet(url, id, std::move(query));
}

void HttpManager::HttpPostImmi(HttpNetMsgPtr msg, std::function<void()> finish) {
  if (!msg || !CanSendMessage(msg->id)) return;
  // Builds a separate request from the message and leaves the message's own webRequest alone. When
  // null comes back, finish is not called.
  std::unique_ptr<platform::WebRequest> request = client_->BuildPost(*msg);
  if (!request) return;
  request->Send();
  TimeManager::startCoroutine(PostAndFinish(std::move(request), std::move(finish)));
}

void HttpManager::SendHttpRequestImmi(const std::string& url, HttpType type, const std::string& text) {
  // The gate is not asked here, so these requests also go out before login and while the data is
  // refreshing.
  if (url.empty()) {
    Log::Error(T::NoAddress);
    return;
  }
  std::unique_ptr<platform::WebRequest> request =
      type == HttpType::Get ? platform::WebRequest::Get(text.empty() ? url : Format("{0}?{1}", url, text))
                            : platform::WebRequest::Post(url, text, "application/json");
  request->Send();
  unqueued_.push_back(std::move(request));
}

void HttpManager::SendHttpLog(const std::string& key, const std::string& cause1, const std::string& cause2,
                              const std::string& cause3, const LogCollectorParameters& parameters) {
  const std::string record =
      platform::JsonUtils::Dump(GameLogUtils::BuildRecord(key, cause1, cause2, cause3, parameters));
  // Only the printed line goes through MaskTokens; the record posted below is the full text.
  if (client_->detailLog) Log::Info(Format(T::SendHttpLog, key, MaskTokens(record)));
  SendHttpRequestImmi(Global::logUrl, HttpType::Post, record);
}

void HttpManager::OnReceivePackage(const NetPackage& package) {
  // An answer without a token passes this check, and so does one that holds a login or reload
  // result, since those may bring a new token themselves.
  const bool tokenDiffers = !package.RefreshToken.empty() && package.RefreshToken != UserDataManager::GetToken();
  if (tokenDiffers && !package.HasResult(NetEventDefine::Login) && !package.HasResult(NetEventDefine::ReloadResponse)) {
    Log::Info(T::TokenDiffers);
    Global::dataMode = Global::DataMode::Refreshing;
    // The empty parameter gives a message with no parameter at all, so not even the device id is
    // added. The results of the present answer are not handed on.
    HttpPost(NetMsgFactory::CreateGameMsg(NetEventDefine::Reload, ""));
    return;
  }
  for (const NetResult& result : package.results) Deliver(result);
}

void HttpManager::Deliver(const NetResult& result) {
  if (result.ServerCode == kStaleDataCode) {
    GemManager* level = GemManager::Instance();
    if (level != nullptr && level->NowGameState() == Const::GameState::IsGameing) {
      // The boosters go back while the level is still in play, before exitGame leaves it.
      if (returnBoosters) returnBoosters();
      level->exitGame(true);
    }
    // Set before the event is raised, so handlers of this result already see that a reload is due.
    UserDataManager::needReload = true;
  }
  NetEventManager::RaiseEvent(result.Id, result);
}

void HttpLogCollector::SendHttpLog(const std::string& type, const LogCollectorParameters& parameters,
                                   const std::string& category) {
  HttpManager::Instance()->SendHttpLog(type, category, "", "", parameters);
}

}  // namespace Vantor
