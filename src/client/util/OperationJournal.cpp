/*
 * Holds the bound account's pending operation in memory and in a named store, under the account's
 * scope. Recording stores it, sending starts a timeout, and settling removes it from both places;
 * a timeout or a failed send leaves it waiting to be sent again.
 */
#include "client/util/OperationJournal.h"

#include "platform/core/NamedStore.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"

namespace brannoc {
namespace {

constexpr char REQUEST_ID[] = "clientRequestId";
constexpr std::size_t REQUEST_ID_DIGITS = 32;

}  // namespace

OperationJournal::OperationJournal(Setup setup)
    : _setup(std::move(setup)), _store(NamedStore::open(_setup.storeName)) {}

bool OperationJournal::bindAccount(std::string scope) {
    if (scope == _scope)
        return false;
    _scope = std::move(scope);
    // The former account's entry stays in the store; only its timeout ends here.
    _pending = _store.data()[_scope];
    stopWaiting();
    return true;
}

bool OperationJournal::isPending(std::string_view requestId) const {
    return hasPending() && _pending[REQUEST_ID].asText() == requestId;
}

bool OperationJournal::record(Value operation) {
    if (hasPending())
        return false;
    operation.set(REQUEST_ID, _setup.idPrefix + secureRandomHex(REQUEST_ID_DIGITS));
    _store.data().set(_scope, operation);
    if (!_store.flush()) {
        // Otherwise a later flush could store an operation the caller was told was not kept.
        _store.data().erase(_scope);
        return false;
    }
    _pending = std::move(operation);
    return true;
}

void OperationJournal::send() {
    if (!isWaiting())
        return;
    // The timer starts before the request leaves, so that an answer arriving during the call can
    // cancel it.
    _timeout = after(_setup.timeoutMs, _setup.onUnanswered);
    if (!_setup.send(_pending)) {
        stopWaiting();
        _setup.onUnanswered();
    }
}

void OperationJournal::settle() {
    stopWaiting();
    _pending = {};
    _store.data().erase(_scope);
    // An entry that outlives a failed write is only repeated, and the server knows its id.
    static_cast<void>(_store.flush());
}

}  // namespace brannoc
