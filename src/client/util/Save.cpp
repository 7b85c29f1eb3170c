/*
 * Reads and writes whole files in the data folder through a cache by file name. Text is cached
 * unparsed and becomes a document on the first read. Direct saves write at once, while queued ones
 * run in order in the background and show in the cache before they reach the disk. The count of
 * queued writes keeps the two in step: while it is above zero, a direct save or a delete must also
 * join the queue, or older text would land last.
 */
#include "client/util/Save.h"

#include "client/util/SaveTutorial.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"

#include <map>

namespace brannoc::Save {
namespace {

constexpr char AUX_FILE[] = "auxData.json";
constexpr int AUX_INDENT = 4;

/// What is known of one file.
struct CachedFile {
    /// The file's whole document: each file holds loose values that its callers name for themselves.
    Value object;
    // The newest text, not parsed yet. Until its write is done, it may be the one up-to-date copy.
    std::optional<std::string> unparsedText;
    int queuedWrites = 0;
};

struct SavedFiles : Owner {
    std::map<std::string, CachedFile> byName;
    // Numbers the temporary files, so that two queued writes do not share one.
    unsigned writeSequence = 0;
};

CachedFile& cacheOf(const std::string& fileName) {
    return service<SavedFiles>().byName[fileName];
}

std::string pathOf(const std::string& fileName) {
    return Runtime::current().dataPath(fileName);
}

void cacheText(const std::string& fileName, std::optional<std::string> text) {
    // The old document has to go, since it no longer matches. With no text given, the next read
    // turns to the disk.
    CachedFile& file = cacheOf(fileName);
    file.object = {};
    file.unparsedText = std::move(text);
}

const Value& cachedObject(const std::string& fileName) {
    CachedFile& file = cacheOf(fileName);
    // Text is taken out as it is parsed, so that happens once and the document serves later reads.
    // The disk is read only if the document is still absent; a cached null counts as known and
    // stops the search there.
    if (const auto text = std::exchange(file.unparsedText, std::nullopt))
        file.object = tryParseJson(*text);
    if (file.object.isAbsent())
        file.object = tryParseJson(tryReadFile(pathOf(fileName)).value_or(""));
    return file.object;
}

Value orNull(const Value& value) {
    return value.isAbsent() ? Value(nullptr) : value;
}

/// The loop's background work runs in order, so it serves as every file's queue.
void enqueue(const std::string& fileName, std::function<void()> work, std::function<void(const std::string&)> done) {
    // Counted before the work is handed over, so calls made in the meantime see the write as
    // queued. The count drops when the work is done, whether it succeeded or not, but after an
    // error the text stays cached.
    ++cacheOf(fileName).queuedWrites;
    loop().runInBackground(service<SavedFiles>(), std::move(work),
                           [fileName, done = std::move(done)](const std::string& error) {
                               CachedFile& file = cacheOf(fileName);
                               // The disk has the text now; battle recordings are too large to keep twice.
                               if (--file.queuedWrites == 0 && error.empty())
                                   file.unparsedText.reset();
                               if (done)
                                   done(error);
                           });
}

}  // namespace

Value readObject(const std::string& fileName) {
    return orNull(cachedObject(fileName));
}

Value readValue(std::string_view property, const std::string& fileName) {
    return orNull(cachedObject(fileName)[property]);
}

void saveString(std::string text, const std::string& fileName) {
    // The file is written before the function goes on, even when writes are queued. In that case
    // the same text is queued again behind them.
    writeFile(pathOf(fileName), text);
    if (cacheOf(fileName).queuedWrites > 0) {
        saveStringAsync(std::move(text), fileName);  // or an older, queued text would end up in the file
    } else {
        cacheText(fileName, std::move(text));
    }
}

void saveStringAsync(std::string text, const std::string& fileName, std::function<void()> onComplete,
                     std::function<void(const std::string&)> onError) {
    // Reads see the new text from here on, before the write has run.
    cacheText(fileName, text);
    const std::string suffix = concat(".", ++service<SavedFiles>().writeSequence, ".tmp");
    enqueue(
        fileName, [path = pathOf(fileName), text = std::move(text), suffix] { writeFile(path, text, suffix); },
        [onComplete = std::move(onComplete), onError = std::move(onError)](const std::string& error) {
            if (error.empty() && onComplete)
                onComplete();
            if (!error.empty() && onError)
                onError(error);
        });
}

void cacheObject(const std::string& fileName, Value object) {
    // Clears any unparsed text, which the next read would otherwise parse over this document. The
    // document stays in memory and nothing is written.
    cacheText(fileName, std::nullopt);
    cacheOf(fileName).object = std::move(object);
}

bool isFileSaved(const std::string& fileName) {
    return fileExists(pathOf(fileName));
}

void deleteFile(const std::string& fileName) {
    const std::string path = pathOf(fileName);
    const bool stillBeingWritten = cacheOf(fileName).queuedWrites > 0;
    if (!removeFile(path) && !stillBeingWritten)
        return;

    // With writes queued, null is cached so that reads do not find text an older write has just
    // put back, and a second removal runs after those writes. Otherwise the entry becomes absent,
    // and the next read looks at the disk.
    cacheObject(fileName, stillBeingWritten ? Value(nullptr) : Value());
    if (stillBeingWritten)
        enqueue(fileName, [path] { removeFile(path); }, {});
    if (fileName == TUTORIAL_FILE)
        cancelTutorialFlush();
}

Value readAuxValue(std::string_view property) {
    return readValue(property, AUX_FILE);
}

void saveAuxValue(std::string_view property, Value value) {
    Value values = readObject(AUX_FILE);
    // An unchanged value costs no write; a changed one rewrites the whole file, with its other
    // values kept.
    if (values[property] == value)
        return;
    saveString(toJson(values.set(property, std::move(value)), AUX_INDENT), AUX_FILE);
}

void resetAccountState() {
    deleteFile(TUTORIAL_FILE);
    // Read back and changed in place, so values outside this list survive. The listed ones become
    // null instead of being removed.
    Value values = readObject(AUX_FILE);
    for (const char* property :
         {AUX_EMAIL, AUX_TEMP_EMAIL, AUX_TEMP_PASSWORD, AUX_RETENTION_FINISHED, AUX_LAST_SEEN_LEADERBOARD_RANK})
        values.set(property, nullptr);
    saveString(toJson(values, AUX_INDENT), AUX_FILE);
}

}  // namespace brannoc::Save
