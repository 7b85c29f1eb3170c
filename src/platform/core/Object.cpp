/*
 * Queues objects whose reference count falls to zero, then disposes and frees them together in
 * `collectUnreferenced`. A queued object that is referenced again by then survives. The queue and
 * the count are per thread, so an object must stay on the thread that made it.
 */
#include "platform/core/Object.h"

#include "platform/core/Runtime.h"

#include <algorithm>

namespace brannoc {
namespace {

thread_local std::vector<Object*> unreferenced;
thread_local std::size_t objectCount = 0;

}  // namespace

Object::Object() {
    ++objectCount;
}

Object::~Object() {
    --objectCount;
    if (_awaitingCollection) {  // its constructor threw after handing out a reference
        std::erase(unreferenced, this);
    }
}

void Object::dispose() {
    // Set before the hooks run, so a nested call returns at once.
    if (std::exchange(_disposed, true)) {
        return;
    }
    try {
        onDispose();
    } catch (...) {
        // A failed hook must not leave a half-ended object behind, nor stop its parent's teardown.
        loop().reportCurrentException();
    }
    releaseResources();
    endLife();
    removeListeners();
}

std::size_t Object::liveCount() {
    return objectCount;
}

void Object::collectUnreferenced() {
    while (!unreferenced.empty()) {
        // Disposal and deletion can release further objects, which go to the fresh list for the
        // next round. Everything is disposed before anything is freed, so hooks can still reach
        // others of the batch.
        const std::vector<Object*> batch = std::exchange(unreferenced, {});
        for (Object* object : batch) {
            if (object->_references == 0) {
                object->dispose();
            }
        }
        for (Object* object : batch) {
            object->_awaitingCollection = false;
            if (object->_references > 0) {
                continue;
            }
            if (object->_disposed) {
                delete object;
            } else {  // released by an earlier one of this batch
                // Its flag was still set when it was released, so `release` did not queue it.
                object->_awaitingCollection = true;
                unreferenced.push_back(object);
            }
        }
    }
}

void ObjectAccess::release(Object& object) {
    if (--object._references == 0 && !std::exchange(object._awaitingCollection, true)) {
        unreferenced.push_back(&object);
    }
}

void ObjectAccess::initialize(Object& object) {
    try {
        object.initialize();
    } catch (...) {
        object.dispose();
        throw;
    }
}

}  // namespace brannoc
