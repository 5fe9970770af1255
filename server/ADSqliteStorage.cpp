#include "ADSqliteStorage.h"

#include <atomic>
#include <filesystem>

namespace {
// Run on every open, so each statement must stay idempotent. The ON DELETE CASCADE rules only act
// because the constructor turns foreign_keys on. AUTOINCREMENT keeps answer ids from being reused,
// and Answers uses id to order answers of the same second. The pupils columns class_name and
// adventure_completed are not here: AddClassColumn adds them.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS pupils (
  name TEXT PRIMARY KEY,
  hash TEXT NOT NULL,
  points INTEGER NOT NULL DEFAULT 0,
  map_number INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS sessions (
  id INTEGER PRIMARY KEY,
  pupil TEXT NOT NULL REFERENCES pupils(name) ON DELETE CASCADE,
  created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS answers (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  pupil TEXT NOT NULL REFERENCES pupils(name) ON DELETE CASCADE,
  time INTEGER NOT NULL,
  problem_set TEXT NOT NULL,
  problem TEXT NOT NULL,
  difficulty INTEGER NOT NULL,
  question TEXT NOT NULL,
  expected TEXT NOT NULL,
  given TEXT NOT NULL,
  is_right INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS answers_by_pupil ON answers(pupil, time);
CREATE INDEX IF NOT EXISTS answers_by_time ON answers(time);
CREATE TABLE IF NOT EXISTS teachers (
  name TEXT PRIMARY KEY,
  hash TEXT NOT NULL);
)sql";

// What every server process on one database shares besides the data: report sessions and throttles.
constexpr const char* kSharedStateSchema = R"sql(
CREATE INDEX IF NOT EXISTS sessions_by_pupil ON sessions(pupil);
CREATE TABLE IF NOT EXISTS teacher_sessions (
  token_hash TEXT PRIMARY KEY,
  teacher TEXT NOT NULL,
  expires INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS throttles (
  key TEXT PRIMARY KEY,
  failures INTEGER NOT NULL,
  last_failure INTEGER NOT NULL);
)sql";

// The answers an ADAnswerFilter keeps (its pupil, from and to time and class bound as ?1 to ?4), the
// same for the report's rows, its counts and deleting.
constexpr const char* kAnswerFilter = "(?1 = '' OR pupil = ?1) AND time >= ?2 AND (?3 = 0 OR time < ?3) AND "
                                      "(?4 = '' OR pupil IN (SELECT name FROM pupils WHERE class_name = ?4))";

// Counts throttle writes, for sweeping stale rows now and then.
std::atomic<unsigned> throttleWrites{0};
} // namespace

// A prepared statement with its values bound by position (from 1) and finalised on every path.
class ADSqliteStorage::Statement {
public:
    // A failed prepare throws before the object exists, so the destructor never runs for it; -1
    // reads the SQL up to its terminating NUL.
    Statement(sqlite3* db, const char* sql) : db(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
            throw ADStorageError(std::string("sqlite: ") + sqlite3_errmsg(db));
        }
    }
    // Statements here are mostly temporaries, finalised at the end of the full expression that
    // runs them.
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // SQLITE_TRANSIENT makes SQLite take its own copy, so a temporary string passed in may end
    // before the statement is stepped.
    Statement& Bind(int index, const std::string& text) {
        // PostgreSQL cannot store a NUL byte in a text; both engines refuse it alike.
        if (text.find('\0') != std::string::npos) {
            throw ADStorageError("sqlite: a text with a NUL byte cannot be stored");
        }
        Check(sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                                SQLITE_TRANSIENT));
        return *this;
    }
    // int32_t ids, points and difficulties, and the 0 or 1 of is_right, arrive here widened.
    Statement& Bind(int index, int64_t value) {
        Check(sqlite3_bind_int64(statement, index, value));
        return *this;
    }
    // True while there is a row.
    bool Step() {
        // Any other result, such as SQLITE_BUSY once the busy timeout has passed, becomes an
        // ADStorageError.
        const int code = sqlite3_step(statement);
        if (code == SQLITE_ROW) {
            return true;
        }
        if (code == SQLITE_DONE) {
            return false;
        }
        throw ADStorageError(std::string("sqlite: ") + sqlite3_errmsg(db));
    }
    // Runs a statement that changes rows; false on a constraint violation (a taken name).
    bool Run() {
        // Masking the low byte reduces any extended constraint code to its primary one, so a taken
        // primary key and a missing foreign key both give false. A statement that yields a row is
        // neither done nor a constraint and throws.
        const int code = sqlite3_step(statement);
        if (code == SQLITE_DONE) {
            return true;
        }
        if ((code & 0xFF) == SQLITE_CONSTRAINT) {
            return false;
        }
        throw ADStorageError(std::string("sqlite: ") + sqlite3_errmsg(db));
    }
    // sqlite3_column_text is called before sqlite3_column_bytes, so the byte count is that of the
    // UTF-8 text; a NULL column reads as an empty string.
    std::string Text(int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text != nullptr
                   ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)))
                   : std::string();
    }
    // A NULL column reads as 0.
    int64_t Int(int column) { return sqlite3_column_int64(statement, column); }

private:
    void Check(int code) {
        if (code != SQLITE_OK) {
            throw ADStorageError(std::string("sqlite: ") + sqlite3_errmsg(db));
        }
    }
    // Borrowed from ADSqliteStorage, which closes it; a Statement must not outlive it.
    sqlite3* db;
    sqlite3_stmt* statement = nullptr;
};

// FULLMUTEX makes the connection itself serialise calls as well as the class's own mutex. Without
// CREATE, a missing file would make the open fail anyway; checking first gives the distinct
// ADStorageMissing.
ADSqliteStorage::ADSqliteStorage(const std::string& path, ADStorageOpen open) {
    if (open == ADStorageOpen::EXISTING && !std::filesystem::exists(path)) {
        throw ADStorageMissing("sqlite: no database " + path);
    }
    const int create = open == ADStorageOpen::CREATE ? SQLITE_OPEN_CREATE : 0;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | create | SQLITE_OPEN_FULLMUTEX, nullptr) !=
        SQLITE_OK) {
        // sqlite3_open_v2 usually hands back a handle even when it fails, which must still be
        // closed; only a null handle means it could not allocate one.
        const std::string message = db != nullptr ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw ADStorageError("sqlite: cannot open " + path + ": " + message);
    }
    try {
        // Waits up to five seconds for another process's lock before a statement gives
        // SQLITE_BUSY.
        sqlite3_busy_timeout(db, 5000);
        CheckIntact(path);
        // Only an existing database is checked for the pupils table, so a foreign file is refused
        // instead of having the schema written into it.
        if (open == ADStorageOpen::EXISTING &&
            !Statement(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'pupils'").Step()) {
            throw ADStorageMissing("sqlite: " + path + " is not a statistics database");
        }
        // WAL lets readers in other processes go on while one writes; the mode is stored in the
        // file.
        Exec("PRAGMA journal_mode=WAL");
        // Every acknowledged answer must survive a crash or a power cut.
        Exec("PRAGMA synchronous=FULL");
        Exec("PRAGMA foreign_keys=ON");
        // The schema comes before kSharedStateSchema, whose index is on the sessions table made
        // here, and before AddClassColumn, which alters pupils.
        Exec(kSchema);
        Exec(kSharedStateSchema);
        AddClassColumn();
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
}

// A damaged file would serve wrong or missing answers and fail at random later: refuse it at once.
void ADSqliteStorage::CheckIntact(const std::string& path) {
    // quick_check(1) reports at most one problem and returns "ok" for an intact file. A prepare or
    // step that fails, as on a file that is not a database, becomes the verdict, so every failure
    // ends in the same message.
    std::string verdict;
    try {
        Statement check(db, "PRAGMA quick_check(1)");
        verdict = check.Step() ? check.Text(0) : "no verdict";
    } catch (const ADStorageError& e) {
        verdict = e.what();
    }
    if (verdict != "ok") {
        throw ADStorageError("sqlite: " + path + " is damaged (" + verdict +
                             "); restore it from a backup or recover it with the sqlite3 tool's .recover");
    }
}

// Databases made before pupils had classes get the column, every pupil in no class.
void ADSqliteStorage::AddClassColumn() {
    // Each ALTER runs only when the column is absent, so opening the same file again changes
    // nothing. SQLite needs a default to add a NOT NULL column.
    Statement columns(db, "SELECT 1 FROM pragma_table_info('pupils') WHERE name = 'class_name'");
    if (!columns.Step()) {
        Exec("ALTER TABLE pupils ADD COLUMN class_name TEXT NOT NULL DEFAULT ''");
    }
    // Databases made before the adventure had an end: nobody has completed it.
    Statement completed(db, "SELECT 1 FROM pragma_table_info('pupils') WHERE name = 'adventure_completed'");
    if (!completed.Step()) {
        Exec("ALTER TABLE pupils ADD COLUMN adventure_completed INTEGER NOT NULL DEFAULT 0");
    }
}

ADSqliteStorage::~ADSqliteStorage() {
    sqlite3_close(db);
}

// sqlite3_exec runs every ';'-separated statement in the text, which is why the schemas go through
// here; a prepared Statement would run only the first.
void ADSqliteStorage::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error != nullptr ? error : "unknown error";
        sqlite3_free(error);
        throw ADStorageError("sqlite: " + message);
    }
}

// False when the name is taken, the primary key of pupils.
bool ADSqliteStorage::AddPupil(const std::string& name, const std::string& passwordHash) {
    std::lock_guard lock(mutex);
    return Statement(db, "INSERT INTO pupils(name, hash) VALUES (?1, ?2)")
        .Bind(1, name)
        .Bind(2, passwordHash)
        .Run();
}

// sqlite3_changes counts only rows this DELETE removed itself, not the sessions and answers the
// cascade takes, so 0 means there was no such pupil; the mutex keeps another statement from
// running in between.
bool ADSqliteStorage::RemovePupil(const std::string& name) {
    std::lock_guard lock(mutex);
    Statement(db, "DELETE FROM pupils WHERE name = ?1").Bind(1, name).Run();
    return sqlite3_changes(db) > 0;
}

std::optional<std::string> ADSqliteStorage::PupilHash(const std::string& name) {
    std::lock_guard lock(mutex);
    Statement query(db, "SELECT hash FROM pupils WHERE name = ?1");
    query.Bind(1, name);
    if (!query.Step()) {
        return std::nullopt;
    }
    return query.Text(0);
}

// The LEFT JOIN keeps pupils with no answers: COUNT(a.id) skips the NULL ids and gives 0, and
// COALESCE turns the NULL sum into 0. A pupil with three answers, two right, gives 3 and 2.
std::vector<ADPupilRow> ADSqliteStorage::Pupils() {
    std::lock_guard lock(mutex);
    Statement query(db, "SELECT p.name, p.points, p.map_number, COUNT(a.id), COALESCE(SUM(a.is_right), 0), "
                        "p.class_name FROM pupils p LEFT JOIN answers a ON a.pupil = p.name GROUP BY p.name "
                        "ORDER BY p.name");
    std::vector<ADPupilRow> rows;
    while (query.Step()) {
        rows.push_back({query.Text(0), static_cast<int32_t>(query.Int(1)), static_cast<int32_t>(query.Int(2)),
                        query.Int(3), query.Int(4), query.Text(5)});
    }
    return rows;
}

// An UPDATE counts a matched row even when its values stay the same, so false only means an
// unknown name.
bool ADSqliteStorage::SetProgress(const std::string& name, int32_t points, int32_t mapNumber) {
    std::lock_guard lock(mutex);
    Statement(db, "UPDATE pupils SET points = ?2, map_number = ?3 WHERE name = ?1")
        .Bind(1, name)
        .Bind(2, points)
        .Bind(3, mapNumber)
        .Run();
    return sqlite3_changes(db) > 0;
}

// The two answer counts are left 0 here; Pupils is the query that counts them.
std::optional<ADPupilRow> ADSqliteStorage::Pupil(const std::string& name) {
    std::lock_guard lock(mutex);
    Statement query(db, "SELECT name, points, map_number, class_name, adventure_completed FROM pupils "
                        "WHERE name = ?1");
    query.Bind(1, name);
    if (!query.Step()) {
        return std::nullopt;
    }
    return ADPupilRow{
        query.Text(0), static_cast<int32_t>(query.Int(1)), static_cast<int32_t>(query.Int(2)), 0, 0,
        query.Text(3), static_cast<int32_t>(query.Int(4))};
}

bool ADSqliteStorage::SetAdventureCompleted(const std::string& name) {
    std::lock_guard lock(mutex);
    Statement(db, "UPDATE pupils SET adventure_completed = 1 WHERE name = ?1").Bind(1, name).Run();
    return sqlite3_changes(db) > 0;
}

bool ADSqliteStorage::SetPupilClass(const std::string& name, const std::string& className) {
    std::lock_guard lock(mutex);
    Statement(db, "UPDATE pupils SET class_name = ?2 WHERE name = ?1").Bind(1, name).Bind(2, className).Run();
    return sqlite3_changes(db) > 0;
}

// Returns the number of pupils moved; an empty from moves every pupil in no class.
int64_t ADSqliteStorage::MoveClass(const std::string& from, const std::string& to) {
    std::lock_guard lock(mutex);
    Statement(db, "UPDATE pupils SET class_name = ?2 WHERE class_name = ?1").Bind(1, from).Bind(2, to).Run();
    return sqlite3_changes(db);
}

// With an empty pupil and class and toTime 0, only fromTime limits what goes: every answer at or
// after it is deleted.
int64_t ADSqliteStorage::DeleteAnswers(const ADAnswerFilter& filter) {
    std::lock_guard lock(mutex);
    Statement remove(db, (std::string("DELETE FROM answers WHERE ") + kAnswerFilter).c_str());
    BindFilter(remove, filter).Run();
    return sqlite3_changes(db);
}

// False when the id is taken or, with foreign keys on, the pupil does not exist.
bool ADSqliteStorage::AddSession(int32_t id, const std::string& pupil, int64_t createdAt) {
    std::lock_guard lock(mutex);
    return Statement(db, "INSERT INTO sessions(id, pupil, created) VALUES (?1, ?2, ?3)")
        .Bind(1, id)
        .Bind(2, pupil)
        .Bind(3, createdAt)
        .Run();
}

// A session created before notBefore is not returned but stays in the table.
std::optional<std::string> ADSqliteStorage::SessionPupil(int32_t id, int64_t notBefore) {
    std::lock_guard lock(mutex);
    Statement query(db, "SELECT pupil FROM sessions WHERE id = ?1 AND created >= ?2");
    query.Bind(1, id).Bind(2, notBefore);
    if (!query.Step()) {
        return std::nullopt;
    }
    return query.Text(0);
}

// Takes no lock: AddAnswer and AddAnswers hold it. Every column is bound, so the only constraint
// left to fail is the foreign key to pupils.
void ADSqliteStorage::InsertAnswer(const ADAnswerRow& answer) {
    if (!Statement(db,
                   "INSERT INTO answers(pupil, time, problem_set, problem, difficulty, question, expected, "
                   "given, is_right) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)")
             .Bind(1, answer.pupil)
             .Bind(2, answer.time)
             .Bind(3, answer.problemSet)
             .Bind(4, answer.problem)
             .Bind(5, answer.difficulty)
             .Bind(6, answer.question)
             .Bind(7, answer.expected)
             .Bind(8, answer.given)
             .Bind(9, answer.right ? 1 : 0)
             .Run()) {
        throw ADStorageError("sqlite: answer of an unknown pupil");
    }
}

void ADSqliteStorage::AddAnswer(const ADAnswerRow& answer) {
    std::lock_guard lock(mutex);
    InsertAnswer(answer);
}

// One transaction makes the batch all or nothing and, under synchronous=FULL, costs one sync
// instead of one per answer. The ROLLBACK result is ignored so the first exception is the one that
// reaches the caller.
void ADSqliteStorage::AddAnswers(const std::vector<ADAnswerRow>& answers) {
    std::lock_guard lock(mutex);
    Exec("BEGIN IMMEDIATE");
    try {
        for (const ADAnswerRow& answer : answers) {
            InsertAnswer(answer);
        }
        Exec("COMMIT");
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// Newest first, with id breaking ties within a second. SQLite reads a LIMIT of -1 as no limit, so
// a limit of 0 or less returns every matching row from the offset on.
std::vector<ADAnswerRow> ADSqliteStorage::Answers(const ADAnswerFilter& filter) {
    std::lock_guard lock(mutex);
    const std::string sql = std::string("SELECT pupil, time, problem_set, problem, difficulty, question, "
                                        "expected, given, is_right FROM answers WHERE ") +
                            kAnswerFilter + " ORDER BY time DESC, id DESC LIMIT ?5 OFFSET ?6";
    Statement query(db, sql.c_str());
    BindFilter(query, filter).Bind(5, filter.limit > 0 ? filter.limit : -1).Bind(6, filter.offset);
    std::vector<ADAnswerRow> rows;
    while (query.Step()) {
        rows.push_back({query.Text(0), query.Int(1), query.Text(2), query.Text(3),
                        static_cast<int32_t>(query.Int(4)), query.Text(5), query.Text(6), query.Text(7),
                        query.Int(8) != 0});
    }
    return rows;
}

// COUNT(*) always yields one row, so the result of Step needs no check.
int64_t ADSqliteStorage::AnswerCount() {
    std::lock_guard lock(mutex);
    Statement query(db, "SELECT COUNT(*) FROM answers");
    query.Step();
    return query.Int(0);
}

// is_right holds only 0 or 1, so SUM(is_right) counts right answers and SUM(1 - is_right) wrong
// ones; a set with no matching answers has no row.
std::vector<ADSetCount> ADSqliteStorage::AnswerCounts(const ADAnswerFilter& filter) {
    std::lock_guard lock(mutex);
    const std::string sql =
        std::string("SELECT problem_set, SUM(is_right), SUM(1 - is_right) FROM answers WHERE ") +
        kAnswerFilter + " GROUP BY problem_set ORDER BY problem_set";
    Statement query(db, sql.c_str());
    BindFilter(query, filter);
    std::vector<ADSetCount> counts;
    while (query.Step()) {
        counts.push_back({query.Text(0), query.Int(1), query.Int(2)});
    }
    return counts;
}

// Binds ?1 to ?4 of kAnswerFilter. An empty pupil or class, or a toTime of 0, drops that
// condition, while fromTime always applies. Queries bind their own values from ?5 on.
ADSqliteStorage::Statement& ADSqliteStorage::BindFilter(Statement& statement, const ADAnswerFilter& filter) {
    return statement.Bind(1, filter.pupil)
        .Bind(2, filter.fromTime)
        .Bind(3, filter.toTime)
        .Bind(4, filter.className);
}

// HAVING leaves out problems never answered wrong. MAX(question) picks one question text for a
// problem whose answers carry different ones. Ties in wrong answers are ordered by set and
// problem, so the LIMIT cut stays stable.
std::vector<ADProblemCount> ADSqliteStorage::MostWrong(const ADAnswerFilter& filter, int64_t limit) {
    std::lock_guard lock(mutex);
    const std::string sql =
        std::string("SELECT problem_set, problem, MAX(question), SUM(is_right), SUM(1 - is_right) "
                    "FROM answers WHERE ") +
        kAnswerFilter +
        " GROUP BY problem_set, problem HAVING SUM(1 - is_right) > 0 "
        "ORDER BY SUM(1 - is_right) DESC, problem_set, problem LIMIT ?5";
    Statement query(db, sql.c_str());
    BindFilter(query, filter).Bind(5, limit);
    std::vector<ADProblemCount> counts;
    while (query.Step()) {
        counts.push_back({query.Text(0), query.Text(1), query.Text(2), query.Int(3), query.Int(4)});
    }
    return counts;
}

std::vector<ADWeekCount> ADSqliteStorage::CountsPerWeek(const ADAnswerFilter& filter) {
    std::lock_guard lock(mutex);
    // Rounds a time down to the start of its week counted from kFirstMonday: a time kFirstMonday +
    // 2 * kWeekSeconds + 3600 leaves a remainder of 3600 and maps to kFirstMonday + 2 *
    // kWeekSeconds. GROUP BY 1 groups on that first column.
    const std::string week =
        "(time - (time - " + std::to_string(kFirstMonday) + ") % " + std::to_string(kWeekSeconds) + ")";
    const std::string sql = "SELECT " + week + ", SUM(is_right), SUM(1 - is_right) FROM answers WHERE " +
                            kAnswerFilter + " GROUP BY 1 ORDER BY 1";
    Statement query(db, sql.c_str());
    BindFilter(query, filter);
    std::vector<ADWeekCount> counts;
    while (query.Step()) {
        counts.push_back({query.Int(0), query.Int(1), query.Int(2)});
    }
    return counts;
}

// Adds the teacher or replaces the hash of an existing one; ?2 is reused in the update.
void ADSqliteStorage::SetTeacher(const std::string& name, const std::string& passwordHash) {
    std::lock_guard lock(mutex);
    Statement(db,
              "INSERT INTO teachers(name, hash) VALUES (?1, ?2) ON CONFLICT(name) DO UPDATE SET hash = ?2")
        .Bind(1, name)
        .Bind(2, passwordHash)
        .Run();
}

std::optional<std::string> ADSqliteStorage::TeacherHash(const std::string& name) {
    std::lock_guard lock(mutex);
    Statement query(db, "SELECT hash FROM teachers WHERE name = ?1");
    query.Bind(1, name);
    if (!query.Step()) {
        return std::nullopt;
    }
    return query.Text(0);
}

// Keeps the session numbered except; an id no session has ends them all.
void ADSqliteStorage::EndSessionsOf(const std::string& pupil, int32_t except) {
    std::lock_guard lock(mutex);
    Statement(db, "DELETE FROM sessions WHERE pupil = ?1 AND id <> ?2").Bind(1, pupil).Bind(2, except).Run();
}

bool ADSqliteStorage::SetPupilHash(const std::string& name, const std::string& passwordHash) {
    std::lock_guard lock(mutex);
    Statement(db, "UPDATE pupils SET hash = ?2 WHERE name = ?1").Bind(1, name).Bind(2, passwordHash).Run();
    return sqlite3_changes(db) > 0;
}

// Each new session first removes those that expired at least kStaleSeconds before its own expiry,
// so the table is swept on every login. The token hash is the primary key.
void ADSqliteStorage::AddTeacherSession(const std::string& tokenHash, const std::string& teacher,
                                        int64_t expires) {
    std::lock_guard lock(mutex);
    Statement(db, "DELETE FROM teacher_sessions WHERE expires <= ?1").Bind(1, expires - kStaleSeconds).Run();
    Statement(db, "INSERT INTO teacher_sessions(token_hash, teacher, expires) VALUES (?1, ?2, ?3)")
        .Bind(1, tokenHash)
        .Bind(2, teacher)
        .Bind(3, expires)
        .Run();
}

// An expired session is refused here even before a sweep removes it; an expiry equal to now counts
// as expired.
std::optional<std::string> ADSqliteStorage::TeacherSession(const std::string& tokenHash, int64_t now) {
    std::lock_guard lock(mutex);
    Statement query(db, "SELECT teacher FROM teacher_sessions WHERE token_hash = ?1 AND expires > ?2");
    query.Bind(1, tokenHash).Bind(2, now);
    if (!query.Step()) {
        return std::nullopt;
    }
    return query.Text(0);
}

void ADSqliteStorage::EndTeacherSession(const std::string& tokenHash) {
    std::lock_guard lock(mutex);
    Statement(db, "DELETE FROM teacher_sessions WHERE token_hash = ?1").Bind(1, tokenHash).Run();
}

void ADSqliteStorage::EndTeacherSessionsOf(const std::string& teacher) {
    std::lock_guard lock(mutex);
    Statement(db, "DELETE FROM teacher_sessions WHERE teacher = ?1").Bind(1, teacher).Run();
}

// Must not run inside AddAnswers or itself: SQLite refuses a BEGIN within an open transaction, and
// Exec turns that into ADStorageError. If work throws, the rollback undoes its writes and the
// exception goes on.
void ADSqliteStorage::InTransaction(const std::function<void()>& work) {
    // IMMEDIATE takes the write lock first, so other processes on the file wait for this step.
    Exec("BEGIN IMMEDIATE");
    try {
        work();
        Exec("COMMIT");
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// A key with no row gives a value-initialised ADThrottleState.
ADThrottleState ADSqliteStorage::ReadThrottle(const std::string& key) {
    Statement query(db, "SELECT failures, last_failure FROM throttles WHERE key = ?1");
    query.Bind(1, key);
    if (!query.Step()) {
        return {};
    }
    return {query.Int(0), query.Int(1)};
}

// The counter is shared by every storage in the process, so every kSweepEvery-th throttle write
// removes rows whose last failure is more than kStaleSeconds older than this one. The sweep runs
// inside the caller's transaction.
void ADSqliteStorage::WriteThrottle(const std::string& key, const ADThrottleState& state) {
    Statement(db, "INSERT INTO throttles(key, failures, last_failure) VALUES (?1, ?2, ?3) "
                  "ON CONFLICT(key) DO UPDATE SET failures = ?2, last_failure = ?3")
        .Bind(1, key)
        .Bind(2, state.failures)
        .Bind(3, state.lastFailure)
        .Run();
    if (++throttleWrites % kSweepEvery == 0) {
        Statement(db, "DELETE FROM throttles WHERE last_failure < ?1")
            .Bind(1, state.lastFailure - kStaleSeconds)
            .Run();
    }
}

// A plain read without a transaction, for checking a throttle.
ADThrottleState ADSqliteStorage::Throttle(const std::string& key) {
    std::lock_guard lock(mutex);
    return ReadThrottle(key);
}

// Reading, changing and writing in one IMMEDIATE transaction keeps two processes from reading the
// same count and losing one failure. change returns nullopt to leave the row as it is, and the
// result says whether it was written.
bool ADSqliteStorage::ChangeThrottle(const std::string& key, const ThrottleChange& change) {
    std::lock_guard lock(mutex);
    bool changed = false;
    InTransaction([&] {
        const std::optional<ADThrottleState> next = change(ReadThrottle(key));
        if (next) {
            WriteThrottle(key, *next);
        }
        changed = next.has_value();
    });
    return changed;
}

// teacher_sessions has no foreign key, so a removed teacher's sessions stay until
// EndTeacherSessionsOf or the expiry sweep removes them.
bool ADSqliteStorage::RemoveTeacher(const std::string& name) {
    std::lock_guard lock(mutex);
    Statement(db, "DELETE FROM teachers WHERE name = ?1").Bind(1, name).Run();
    return sqlite3_changes(db) > 0;
}
