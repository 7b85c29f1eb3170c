#include "platform/core/NamedStore.h"

#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"

#include <map>

namespace brannoc {
namespace {

struct OpenStores {
    std::map<std::string, NamedStore> byName;
};

}  // namespace

NamedStore& NamedStore::open(std::string_view name, StorePlace place) {
    const std::string relative = concat("stores/", name, ".json");
    const Runtime& runtime = Runtime::current();
    const std::string path = place == StorePlace::Config ? runtime.configPath(relative) : runtime.dataPath(relative);
    return service<OpenStores>().byName.try_emplace(std::string(name), path).first->second;
}

NamedStore::NamedStore(std::string path) : _path(std::move(path)), _savedText(tryReadFile(_path).value_or("")) {
    _data = tryParseJson(_savedText);
    if (!_data.isObject()) {
        moveFile(_path, _path + ".damaged");
        _data = Value::object();
        _savedText.clear();
    }
}

bool NamedStore::flush() {
    std::string text = toJson(_data);
    if (text == _savedText) {
        return true;
    }
    try {
        writeFile(_path, text);
    } catch (const FileError&) {
        _savedText.clear();
        return false;
    }
    _savedText = std::move(text);
    return true;
}

}  // namespace brannoc
