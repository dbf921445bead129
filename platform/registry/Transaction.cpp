#include "platform/registry/Database.h"
#include "platform/registry/Registry.h"

namespace registry {

using detail::Database;

// Holds the connection's mutex from construction to destruction, so that no
// other thread's write can slip into this transaction.
Transaction::Transaction() {
    Database& db = Database::Instance();
    db.mutex().lock();
    status_ = db.Ensure();
    if (status_ == ERROR_SUCCESS) status_ = db.Begin(&level_);
    generation_ = db.generation();
    if (status_ != ERROR_SUCCESS) {
        done_ = true;
        db.mutex().unlock();
    }
}

Transaction::~Transaction() {
    if (done_) return;
    Database& db = Database::Instance();
    // After Reset the connection, and this transaction with it, is gone.
    if (db.generation() == generation_) db.End(level_, false);
    db.mutex().unlock();
}

LONG Transaction::Commit() {
    if (done_) return status_ != ERROR_SUCCESS ? status_ : ERROR_INVALID_PARAMETER;
    done_ = true;
    Database& db = Database::Instance();
    const LONG error = db.generation() == generation_ ? db.End(level_, true) : ERROR_CANTWRITE;
    db.mutex().unlock();
    return error;
}

}  // namespace registry
