/*
 * Turns one JSON text into a ServicesConfig and keeps the installed copy for the services.
 * LoadFile reads the file under a size cap and hands its text and directory to Parse, which runs
 * one Read function per section over a shared Reader. The config starts with its built-in defaults
 * and a field is overwritten only by a value that was read, so a partial file still gives a usable
 * result. Problems go through Reader::Report or LoadFile's own warning, and neither stops the
 * start-up. Install puts a config in the one static slot that Current hands out.
 */
#include "sdk/config/ServicesConfig.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "sdk/config/RegularFile.h"

namespace sdk {
namespace {

using json = nlohmann::ordered_json;

// Walks the config one field at a time; every fallback is one log line naming the field.
class Reader {
 public:
  // `problems` may be null; the messages then go to the log alone.
  Reader(const json& root, std::vector<std::string>* problems) : _root(root), _problems(problems) {}

  void Report(const std::string& message) {
    engine::Debug::LogWarning("services config: " + message);
    if (_problems) _problems->push_back(message);
  }

  // A field's node, or nullptr; a missing required field is reported.
  const json* Find(const std::string& path, bool required) {
    // Follows the dotted path one key per turn: "ads.sdkKey" first steps into "ads" (dot at 3, so
    // the next key starts at 4), then into "sdkKey", where no further dot ends the walk. A step
    // that meets something other than an object counts as a missing field.
    const json* node = &_root;
    std::size_t start = 0;
    while (start <= path.size()) {
      std::size_t dot = path.find('.', start);
      std::string key = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
      if (!node->is_object() || !node->contains(key)) {
        if (required) Report("missing field " + path + "; using the default");
        return nullptr;
      }
      node = &(*node)[key];
      if (dot == std::string::npos) break;
      start = dot + 1;
    }
    return node;
  }

  // `out` is left untouched when the field is missing or has another type, so whatever the caller
  // put there beforehand acts as the default.
  void Text(const std::string& path, std::string& out, bool required = true) {
    const json* node = Find(path, required);
    if (!node) return;
    if (!node->is_string()) return Report("field " + path + " is not a text; using the default");
    out = node->get<std::string>();
  }

  // Optional field: absence is silent, while a wrong type or a value outside the inclusive range
  // is reported and leaves `out` as it was.
  void Number(const std::string& path, float& out, float min, float max) {
    const json* node = Find(path, false);
    if (!node) return;
    if (!node->is_number()) return Report("field " + path + " is not a number; using the default");
    double v = node->get<double>();
    if (!(v >= min && v <= max)) return Report("field " + path + " is out of range; using the default");
    out = static_cast<float>(v);
  }

  void Integer(const std::string& path, int& out) {
    const json* node = Find(path, false);
    if (!node) return;
    // A number written as 2.0 is refused too, since the parser stores it as floating point.
    if (!node->is_number_integer()) return Report("field " + path + " is not a whole number; using the default");
    out = node->get<int>();
  }

 private:
  // Held by reference: the document must outlive the Reader.
  const json& _root;
  std::vector<std::string>* _problems;
};

// Empty text fails, so a blank host or package id is refused along with one that has a wrong
// character.
bool AllOf(std::string_view text, bool (*ok)(char)) {
  if (text.empty()) return false;
  for (char c : text)
    if (!ok(c)) return false;
  return true;
}

bool IsWebAddress(std::string_view s) {
  return (s.rfind("https://", 0) == 0 && s.size() > 8) || (s.rfind("http://", 0) == 0 && s.size() > 7);
}

void ReadAds(Reader& r, AdSettings& ads) {
  std::string key;
  r.Text("ads.sdkKey", key);
  // Text has already reported an absent key, so the form is checked only when there is some text.
  // The message leaves the value out, unlike the one for unit ids below.
  if (!key.empty() && !ServicesConfig::IsSdkKey(key)) r.Report("field ads.sdkKey is not 86 letters and digits");
  ads.sdkKey = SecretString(std::move(key));
  const std::pair<const char*, std::string*> units[] = {{"ads.interstitialUnitId", &ads.interstitialUnitId},
                                                        {"ads.rewardedUnitId", &ads.rewardedUnitId},
                                                        {"ads.bannerUnitId", &ads.bannerUnitId}};
  for (auto& [path, out] : units) {
    r.Text(path, *out);
    // A malformed id is reported but stays in the settings as it was read.
    if (!ServicesConfig::IsAdUnitId(*out))
      r.Report(std::string("field ") + path + " \"" + *out + "\" is not 16 lowercase hexadecimal digits");
  }
  r.Number("ads.loadDelaySeconds", ads.loadDelaySeconds, 0, 3600);
  r.Number("ads.fillRate", ads.fillRate, 0, 1);
  r.Number("ads.interstitialCloseAfterSeconds", ads.interstitialCloseAfterSeconds, 0, 600);
  r.Number("ads.rewardedSeconds", ads.rewardedSeconds, 0, 600);
}

void ReadSocial(Reader& r, SocialSettings& social) {
  r.Text("social.appId", social.appId);
  std::string base = social.graphBaseAddress;
  r.Text("social.graphBaseAddress", base);
  // IsWebAddress comes first and guarantees a non-empty text, which back() needs.
  if (IsWebAddress(base) && base.back() == '/')
    social.graphBaseAddress = base;
  else
    r.Report("field social.graphBaseAddress is not an http(s) address ending in /; using the default");
  r.Text("social.player.id", social.player.id);
  r.Text("social.player.name", social.player.name);
}

void ReadStore(Reader& r, StoreSettings& store) {
  // Fields are read into a copy, so a value that fails its check below never replaces the default
  // in `store`.
  StoreSettings read = store;
  r.Text("store.scheme", read.scheme);
  r.Text("store.host", read.host);
  r.Text("store.packageId", read.packageId);
  if (read.scheme == "https" || read.scheme == "http")
    store.scheme = read.scheme;
  else
    r.Report("field store.scheme is neither http nor https; using the default");
  // The cast matters: isalnum is undefined for a negative char, which a byte of non-ASCII text can
  // be. A colon is refused, so "localhost:8080" keeps the default host.
  if (AllOf(read.host, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-'; }))
    store.host = read.host;
  else
    r.Report("field store.host is not a host name; using the default");
  if (AllOf(read.packageId, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_'; }))
    store.packageId = read.packageId;
  else
    r.Report("field store.packageId is not a package id; using the default");
}

void ReadSite(Reader& r, SiteSettings& site) {
  std::string address = site.playAddress;
  // Optional: when absent, `address` still holds the default, which then goes through the same
  // check.
  r.Text("site.playAddress", address, false);
  if (IsWebAddress(address))
    site.playAddress = address;
  else
    r.Report("field site.playAddress is not an http(s) address; using the default");
}

void ReadRemote(Reader& r, RemoteConfigSettings& remote, const std::string& baseDirectory) {
  r.Text("remoteConfig.source", remote.source);
  // Only a plain relative path is joined to the config's directory: "remote.json" with base
  // "assets" becomes "assets/remote.json". An empty source stays empty, as that means no remote
  // values.
  bool relativeFile = !remote.source.empty() && remote.source[0] != '/' && !IsWebAddress(remote.source) &&
                      remote.source.find("://") == std::string::npos;
  if (relativeFile && !baseDirectory.empty()) remote.source = baseDirectory + "/" + remote.source;
  r.Number("remoteConfig.timeoutSeconds", remote.timeoutSeconds, 0.1f, 10);
}

// "assets/services.json" gives "assets", "services.json" gives "." and "/services.json" gives "/".
std::string DirectoryOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

ServicesConfig& Installed() {
  static ServicesConfig config;
  return config;
}

}  // namespace

// Capital A to F are refused.
bool ServicesConfig::IsAdUnitId(std::string_view id) {
  if (id.size() != 16) return false;
  for (char c : id)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

bool ServicesConfig::IsSdkKey(std::string_view key) {
  return key.size() == 86 && AllOf(key, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

ServicesConfig ServicesConfig::Parse(std::string_view text, const std::string& baseDirectory,
                                     std::vector<std::string>* problems) {
  ServicesConfig config;
  // The last argument turns exceptions off; malformed text comes back as a discarded value, tested
  // next.
  json root = json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    // A named object, because the Reader keeps a reference to it.
    json empty = json::object();
    Reader reader(empty, problems);
    reader.Report("not a JSON object; every service uses its defaults");
    return config;
  }
  Reader reader(root, problems);
  ReadAds(reader, config.ads);
  ReadSite(reader, config.site);
  ReadSocial(reader, config.social);
  ReadStore(reader, config.store);
  ReadRemote(reader, config.remoteConfig, baseDirectory);
  reader.Integer("review.requestErrorCode", config.review.requestErrorCode);
  return config;
}

ServicesConfig ServicesConfig::LoadFile(const std::string& path, std::vector<std::string>* problems) {
  std::string why;
  auto text = RegularFile::Read(path, MAX_FILE_BYTES, why);
  if (!text) {
    std::string message = why + "; every service uses its defaults";
    engine::Debug::LogWarning("services config: " + message);
    if (problems) problems->push_back(message);
    return {};
  }
  // Relative paths inside the config are resolved from the config file's own directory, not from
  // the working directory.
  return Parse(*text, DirectoryOf(path), problems);
}

const ServicesConfig& ServicesConfig::Current() { return Installed(); }
// Assigns into the same static object, so a reference obtained earlier from Current sees the new
// values.
void ServicesConfig::Install(ServicesConfig config) { Installed() = std::move(config); }

}  // namespace sdk
