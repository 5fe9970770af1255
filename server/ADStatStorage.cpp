#include "ADStatStorage.h"

#include "ADPostgresStorage.h"
#include "ADSqliteStorage.h"

std::unique_ptr<ADStatStorage> ADOpenStatStorage(const std::string& db, ADStorageOpen open) {
    if (db.rfind("postgresql://", 0) == 0 || db.rfind("postgres://", 0) == 0) {
        return std::make_unique<ADPostgresStorage>(db, open);
    }
    if (db.empty()) {
        throw ADStorageError("no database given");
    }
    return std::make_unique<ADSqliteStorage>(db, open);
}
