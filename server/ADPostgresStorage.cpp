/*
 * Keeps the statistics store in PostgreSQL through libpq. The constructor connects and creates or
 * upgrades the tables. Every public method takes the mutex and sends its statement through Run,
 * which binds the values as text parameters, reconnects once when the connection drops outside a
 * transaction, and turns every failure but a constraint violation into ADStorageError. Result owns
 * each PGresult and reads its rows as text or integers. A constraint violation comes back as a
 * Result that is not Ok, which the callers turn into false. Throttle changes run in a transaction
 * on a row that is made beforehand and then locked, so processes sharing the database count
 * failures in turn.
 */
#include "ADPostgresStorage.h"

#include <atomic>
#include <cstdlib>

namespace {
// Every statement here is idempotent, so the constructor runs the script on each start. The notice
// level hides the notices that IF NOT EXISTS gives for objects already present, and the ALTERs
// upgrade older tables in place.
constexpr const char* kSchema = R"sql(
SET client_min_messages = warning;
CREATE TABLE IF NOT EXISTS pupils (
  name TEXT PRIMARY KEY,
  hash TEXT NOT NULL,
  points INTEGER NOT NULL DEFAULT 0,
  map_number INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS sessions (
  id INTEGER PRIMARY KEY,
  pupil TEXT NOT NULL REFERENCES pupils(name) ON DELETE CASCADE,
  created BIGINT NOT NULL);
CREATE TABLE IF NOT EXISTS answers (
  id BIGSERIAL PRIMARY KEY,
  pupil TEXT NOT NULL REFERENCES pupils(name) ON DELETE CASCADE,
  time BIGINT NOT NULL,
  problem_set TEXT NOT NULL,
  problem TEXT NOT NULL,
  difficulty INTEGER NOT NULL,
  question TEXT NOT NULL,
  expected TEXT NOT NULL,
  given TEXT NOT NULL,
  is_right BOOLEAN NOT NULL);
CREATE INDEX IF NOT EXISTS answers_by_pupil ON answers(pupil, time);
CREATE INDEX IF NOT EXISTS answers_by_time ON answers(time);
CREATE TABLE IF NOT EXISTS teachers (
  name TEXT PRIMARY KEY,
  hash TEXT NOT NULL);
-- Databases made before pupils had classes get the column, every pupil in no class.
ALTER TABLE pupils ADD COLUMN IF NOT EXISTS class_name TEXT NOT NULL DEFAULT '';
ALTER TABLE pupils ADD COLUMN IF NOT EXISTS adventure_completed INTEGER NOT NULL DEFAULT 0;
)sql";

// What every server process on one database shares besides the data: report sessions and throttles.
constexpr const char* kSharedStateSchema = R"sql(
CREATE INDEX IF NOT EXISTS sessions_by_pupil ON sessions(pupil);
CREATE TABLE IF NOT EXISTS teacher_sessions (
  token_hash TEXT PRIMARY KEY,
  teacher TEXT NOT NULL,
  expires BIGINT NOT NULL);
CREATE TABLE IF NOT EXISTS throttles (
  key TEXT PRIMARY KEY,
  failures BIGINT NOT NULL,
  last_failure BIGINT NOT NULL);
)sql";

// The answers an ADAnswerFilter keeps (its pupil, from and to time and class bound as $1 to $4), the
// same for the report's rows, its counts and deleting.
constexpr const char* kAnswerFilter =
    "($1 = '' OR pupil = $1) AND time >= $2::bigint AND ($3::bigint = 0 OR time < $3::bigint) AND "
    "($4 = '' OR pupil IN (SELECT name FROM pupils WHERE class_name = $4))";

// The filter's values for $1 to $4, and more after them.
std::vector<std::string> FilterValues(const ADAnswerFilter& filter, std::vector<std::string> more = {}) {
    // The order is $1 pupil, $2 from, $3 to, $4 class, as kAnswerFilter expects. An empty pupil or
    // class and a toTime of 0 each drop that condition, and the range includes fromTime but
    // excludes toTime.
    std::vector<std::string> values = {filter.pupil, std::to_string(filter.fromTime),
                                       std::to_string(filter.toTime), filter.className};
    // Appended values become $5, $6 and so on, which Answers uses for its limit and offset and
    // MostWrong for its limit.
    values.insert(values.end(), more.begin(), more.end());
    return values;
}

// Counts throttle writes, for sweeping stale rows now and then.
std::atomic<unsigned> throttleWrites{0};

// SQLSTATE of a unique or foreign key violation: the name is taken or unknown.
bool IsConstraintViolation(const PGresult* result) {
    // PQresultErrorField gives null when the result carries no SQLSTATE, as a successful result
    // does.
    const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    // Only the first two characters, the class of the code, are compared, so every
    // integrity-constraint state in class 23 counts.
    return state != nullptr && std::string(state, 2) == "23";
}
} // namespace

// Owns one PGresult and clears it when destroyed. It is move-only, so Run can return it; the
// moved-from object holds null, which PQclear ignores.
class ADPostgresStorage::Result {
public:
    explicit Result(PGresult* result) : result(result) {}
    ~Result() { PQclear(result); }
    Result(Result&& other) noexcept : result(other.result) { other.result = nullptr; }
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;

    bool Ok() const {
        const ExecStatusType status = PQresultStatus(result);
        return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
    }
    bool Constraint() const { return IsConstraintViolation(result); }
    int Rows() const { return PQntuples(result); }
    // PQcmdTuples gives the affected row count as text, and gives it empty for commands that
    // report none, which atoll reads as 0.
    int64_t Changed() const { return std::atoll(PQcmdTuples(result)); }
    std::string Text(int row, int column) const {
        // The length from PQgetlength keeps the value whole, and a NULL value reads as empty text.
        return std::string(PQgetvalue(result, row, column),
                           static_cast<size_t>(PQgetlength(result, row, column)));
    }
    // Parses the text form, so a NULL value reads as 0.
    int64_t Int(int row, int column) const { return std::atoll(PQgetvalue(result, row, column)); }
    std::string Error() const { return PQresultErrorMessage(result); }

private:
    PGresult* result;
};

// Each failure closes the connection before throwing, so no failed construction leaves a PGconn
// open.
ADPostgresStorage::ADPostgresStorage(const std::string& conninfo, ADStorageOpen open) {
    connection = PQconnectdb(conninfo.c_str());
    if (PQstatus(connection) != CONNECTION_OK) {
        // The message names host and reason, never the password of the connection string.
        const std::string message = PQerrorMessage(connection);
        PQfinish(connection);
        throw ADStorageError("postgresql: cannot connect: " + message);
    }
    if (open == ADStorageOpen::EXISTING) {
        // to_regclass yields NULL instead of an error for a missing table, and the boolean comes
        // back as the text "t" or "f".
        PGresult* found = PQexec(connection, "SELECT to_regclass('pupils') IS NOT NULL");
        const bool exists = PQresultStatus(found) == PGRES_TUPLES_OK && PQntuples(found) == 1 &&
                            std::string(PQgetvalue(found, 0, 0)) == "t";
        PQclear(found);
        if (!exists) {
            PQfinish(connection);
            throw ADStorageMissing("postgresql: the database has no statistics tables");
        }
    }
    // PQexec runs the semicolon-separated statements of both schemas in order and stops at the
    // first error. That error's message is copied before the result is cleared.
    PGresult* result = PQexec(connection, (std::string(kSchema) + kSharedStateSchema).c_str());
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    const std::string message = PQresultErrorMessage(result);
    PQclear(result);
    if (!ok) {
        PQfinish(connection);
        throw ADStorageError("postgresql: " + message);
    }
}

ADPostgresStorage::~ADPostgresStorage() {
    PQfinish(connection);
}

// Null types let the server infer each parameter's type from the statement, hence casts such as
// $2::bigint. Parameters and results both travel as text. The pointers stay valid because values
// outlives the synchronous call.
PGresult* ADPostgresStorage::Send(const char* sql, const std::vector<std::string>& values) {
    std::vector<const char*> pointers;
    std::vector<int> lengths;
    for (const std::string& value : values) {
        pointers.push_back(value.c_str());
        lengths.push_back(static_cast<int>(value.size()));
    }
    return PQexecParams(connection, sql, static_cast<int>(values.size()), nullptr, pointers.data(),
                        lengths.data(), nullptr, 0);
}

ADPostgresStorage::Result ADPostgresStorage::Run(const char* sql, const std::vector<std::string>& values) {
    // PostgreSQL would cut the text at the NUL and store the rest as if nothing happened.
    for (const std::string& value : values) {
        if (value.find('\0') != std::string::npos) {
            throw ADStorageError("postgresql: a text with a NUL byte cannot be stored");
        }
    }
    // A connection already known to be broken is reset before sending, so a drop seen by an
    // earlier call does not fail this one.
    if (PQstatus(connection) != CONNECTION_OK) {
        PQreset(connection);
    }
    PGresult* answer = Send(sql, values);
    const ExecStatusType status = PQresultStatus(answer);
    // The server restarted or the network dropped the connection: connect again and send the
    // statement once more. Not inside a transaction, whose earlier statements died with the connection.
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && PQstatus(connection) == CONNECTION_BAD &&
        !inTransaction) {
        // The retry happens only once, and its outcome is final whatever it is.
        PQclear(answer);
        PQreset(connection);
        answer = Send(sql, values);
    }
    Result result(answer);
    // Constraint violations return instead of throwing, so AddPupil, AddSession and the like can
    // answer false. When the result holds no message, as when sending itself failed, the
    // connection's message is used instead.
    if (!result.Ok() && !result.Constraint()) {
        const std::string why = result.Error().empty() ? PQerrorMessage(connection) : result.Error();
        throw ADStorageError("postgresql: " + why);
    }
    return result;
}

// False when the name is taken, which arrives as a constraint violation.
bool ADPostgresStorage::AddPupil(const std::string& name, const std::string& passwordHash) {
    std::lock_guard lock(mutex);
    return Run("INSERT INTO pupils(name, hash) VALUES ($1, $2)", {name, passwordHash}).Ok();
}

// ON DELETE CASCADE also removes the pupil's sessions and answers. False when no pupil had the
// name.
bool ADPostgresStorage::RemovePupil(const std::string& name) {
    std::lock_guard lock(mutex);
    return Run("DELETE FROM pupils WHERE name = $1", {name}).Changed() > 0;
}

std::optional<std::string> ADPostgresStorage::PupilHash(const std::string& name) {
    std::lock_guard lock(mutex);
    const Result result = Run("SELECT hash FROM pupils WHERE name = $1", {name});
    if (result.Rows() == 0) {
        return std::nullopt;
    }
    return result.Text(0, 0);
}

std::vector<ADPupilRow> ADPostgresStorage::Pupils() {
    std::lock_guard lock(mutex);
    // The LEFT JOIN keeps pupils without answers. COUNT(a.id) skips the NULL id of their joined
    // row and gives 0, and COALESCE turns the NULL sum into 0. The C collation sorts names by byte
    // value whatever the database locale is.
    const Result result = Run("SELECT p.name, p.points, p.map_number, COUNT(a.id), "
                              "COALESCE(SUM(CASE WHEN a.is_right THEN 1 ELSE 0 END), 0), p.class_name "
                              "FROM pupils p LEFT JOIN answers a ON a.pupil = p.name GROUP BY p.name "
                              "ORDER BY p.name COLLATE \"C\"",
                              {});
    std::vector<ADPupilRow> rows;
    for (int row = 0; row < result.Rows(); ++row) {
        rows.push_back({result.Text(row, 0), static_cast<int32_t>(result.Int(row, 1)),
                        static_cast<int32_t>(result.Int(row, 2)), result.Int(row, 3), result.Int(row, 4),
                        result.Text(row, 5)});
    }
    return rows;
}

bool ADPostgresStorage::SetProgress(const std::string& name, int32_t points, int32_t mapNumber) {
    std::lock_guard lock(mutex);
    // False when no pupil has the name. The numbers are sent as text and converted to integers by
    // the server.
    return Run("UPDATE pupils SET points = $2, map_number = $3 WHERE name = $1",
               {name, std::to_string(points), std::to_string(mapNumber)})
               .Changed() > 0;
}

std::optional<ADPupilRow> ADPostgresStorage::Pupil(const std::string& name) {
    std::lock_guard lock(mutex);
    const Result result =
        Run("SELECT name, points, map_number, class_name, adventure_completed FROM pupils WHERE name = $1",
            {name});
    if (result.Rows() == 0) {
        return std::nullopt;
    }
    // The two answer counts stay 0 because this query reads only the pupils table.
    return ADPupilRow{result.Text(0, 0),
                      static_cast<int32_t>(result.Int(0, 1)),
                      static_cast<int32_t>(result.Int(0, 2)),
                      0,
                      0,
                      result.Text(0, 3),
                      static_cast<int32_t>(result.Int(0, 4))};
}

bool ADPostgresStorage::SetAdventureCompleted(const std::string& name) {
    std::lock_guard lock(mutex);
    // PostgreSQL counts a matched row even when its value is already 1, so true means the pupil
    // exists, not that the flag changed.
    return Run("UPDATE pupils SET adventure_completed = 1 WHERE name = $1", {name}).Changed() > 0;
}

bool ADPostgresStorage::SetPupilClass(const std::string& name, const std::string& className) {
    std::lock_guard lock(mutex);
    return Run("UPDATE pupils SET class_name = $2 WHERE name = $1", {name, className}).Changed() > 0;
}

int64_t ADPostgresStorage::MoveClass(const std::string& from, const std::string& to) {
    std::lock_guard lock(mutex);
    // Returns how many pupils matched the old class name.
    return Run("UPDATE pupils SET class_name = $2 WHERE class_name = $1", {from, to}).Changed();
}

int64_t ADPostgresStorage::DeleteAnswers(const ADAnswerFilter& filter) {
    std::lock_guard lock(mutex);
    // Removes the answers matched by the same filter the reports use, and returns how many there
    // were.
    return Run((std::string("DELETE FROM answers WHERE ") + kAnswerFilter).c_str(), FilterValues(filter))
        .Changed();
}

bool ADPostgresStorage::AddSession(int32_t id, const std::string& pupil, int64_t createdAt) {
    std::lock_guard lock(mutex);
    // False when the id is taken or the pupil does not exist, since both are constraint
    // violations.
    return Run("INSERT INTO sessions(id, pupil, created) VALUES ($1, $2, $3)",
               {std::to_string(id), pupil, std::to_string(createdAt)})
        .Ok();
}

std::optional<std::string> ADPostgresStorage::SessionPupil(int32_t id, int64_t notBefore) {
    std::lock_guard lock(mutex);
    // A session created before notBefore counts as missing, the same as an id that was never
    // added.
    const Result result = Run("SELECT pupil FROM sessions WHERE id = $1 AND created >= $2",
                              {std::to_string(id), std::to_string(notBefore)});
    if (result.Rows() == 0) {
        return std::nullopt;
    }
    return result.Text(0, 0);
}

void ADPostgresStorage::InsertAnswer(const ADAnswerRow& answer) {
    // The caller holds the lock. A result that is not Ok can only be a constraint violation here,
    // because Run throws every other failure. Throwing it also rolls back the whole batch in
    // AddAnswers.
    const Result result = Run("INSERT INTO answers(pupil, time, problem_set, problem, difficulty, question, "
                              "expected, given, is_right) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9)",
                              {answer.pupil, std::to_string(answer.time), answer.problemSet, answer.problem,
                               std::to_string(answer.difficulty), answer.question, answer.expected,
                               answer.given, answer.right ? "true" : "false"});
    if (!result.Ok()) {
        throw ADStorageError("postgresql: answer of an unknown pupil");
    }
}

void ADPostgresStorage::AddAnswer(const ADAnswerRow& answer) {
    std::lock_guard lock(mutex);
    InsertAnswer(answer);
}

void ADPostgresStorage::AddAnswers(const std::vector<ADAnswerRow>& answers) {
    // The batch runs in one transaction, so either every answer is stored or, when one throws,
    // none is.
    std::lock_guard lock(mutex);
    InTransaction([&] {
        for (const ADAnswerRow& answer : answers) {
            InsertAnswer(answer);
        }
    });
}

std::vector<ADAnswerRow> ADPostgresStorage::Answers(const ADAnswerFilter& filter) {
    std::lock_guard lock(mutex);
    // Newest first, with id ordering rows of equal time. A limit of 0, and any negative limit,
    // which is sent as 0, becomes LIMIT NULL through NULLIF and returns every row. The offset
    // skips rows first; for example, limit 20 with offset 40 gives the third page of twenty.
    const Result result =
        Run((std::string("SELECT pupil, time, problem_set, problem, difficulty, question, expected, given, "
                         "is_right FROM answers WHERE ") +
             kAnswerFilter + " ORDER BY time DESC, id DESC LIMIT NULLIF($5::bigint, 0) OFFSET $6::bigint")
                .c_str(),
            FilterValues(filter, {std::to_string(filter.limit > 0 ? filter.limit : 0),
                                  std::to_string(filter.offset)}));
    std::vector<ADAnswerRow> rows;
    for (int row = 0; row < result.Rows(); ++row) {
        rows.push_back({result.Text(row, 0), result.Int(row, 1), result.Text(row, 2), result.Text(row, 3),
                        static_cast<int32_t>(result.Int(row, 4)), result.Text(row, 5), result.Text(row, 6),
                        result.Text(row, 7), result.Text(row, 8) == "t"});
    }
    return rows;
}

int64_t ADPostgresStorage::AnswerCount() {
    std::lock_guard lock(mutex);
    // Counts every answer with no filter applied.
    return Run("SELECT COUNT(*) FROM answers", {}).Int(0, 0);
}

std::vector<ADSetCount> ADPostgresStorage::AnswerCounts(const ADAnswerFilter& filter) {
    std::lock_guard lock(mutex);
    // FILTER clauses count right and wrong answers per problem set in one pass. A set with no
    // matching answers gives no row.
    const Result result =
        Run((std::string("SELECT problem_set, COUNT(*) FILTER (WHERE is_right), COUNT(*) FILTER (WHERE NOT "
                         "is_right) FROM answers WHERE ") +
             kAnswerFilter + " GROUP BY problem_set ORDER BY problem_set COLLATE \"C\"")
                .c_str(),
            FilterValues(filter));
    std::vector<ADSetCount> counts;
    for (int row = 0; row < result.Rows(); ++row) {
        counts.push_back({result.Text(row, 0), result.Int(row, 1), result.Int(row, 2)});
    }
    return counts;
}

std::vector<ADProblemCount> ADPostgresStorage::MostWrong(const ADAnswerFilter& filter, int64_t limit) {
    std::lock_guard lock(mutex);
    // Gives one row per problem with at least one wrong answer, most wrong first by column 5, with
    // ties in byte order of set, then problem. MAX(question) picks a single question text among
    // those the problem was asked with. The limit is bound as $5.
    const Result result = Run(
        (std::string("SELECT problem_set, problem, MAX(question), COUNT(*) FILTER (WHERE is_right), COUNT(*) "
                     "FILTER (WHERE NOT is_right) FROM answers WHERE ") +
         kAnswerFilter +
         " GROUP BY problem_set, problem HAVING COUNT(*) FILTER (WHERE NOT is_right) > 0 ORDER BY 5 DESC, "
         "problem_set COLLATE \"C\", problem COLLATE \"C\" LIMIT $5::bigint")
            .c_str(),
        FilterValues(filter, {std::to_string(limit)}));
    std::vector<ADProblemCount> counts;
    for (int row = 0; row < result.Rows(); ++row) {
        counts.push_back({result.Text(row, 0), result.Text(row, 1), result.Text(row, 2), result.Int(row, 3),
                          result.Int(row, 4)});
    }
    return counts;
}

std::vector<ADWeekCount> ADPostgresStorage::CountsPerWeek(const ADAnswerFilter& filter) {
    std::lock_guard lock(mutex);
    // Rounds each time down to the start of its week counted from kFirstMonday. With, say, a first
    // Monday at 100 and weeks of 1000 seconds, time 2350 gives 2350 - (2250 % 1000) = 2350 - 250 =
    // 2100. A week without answers gives no row.
    const std::string week =
        "(time - (time - " + std::to_string(kFirstMonday) + ") % " + std::to_string(kWeekSeconds) + ")";
    const Result result =
        Run(("SELECT " + week +
             ", COUNT(*) FILTER (WHERE is_right), COUNT(*) FILTER (WHERE NOT is_right) FROM answers "
             "WHERE " +
             kAnswerFilter + " GROUP BY 1 ORDER BY 1")
                .c_str(),
            FilterValues(filter));
    std::vector<ADWeekCount> counts;
    for (int row = 0; row < result.Rows(); ++row) {
        counts.push_back({result.Int(row, 0), result.Int(row, 1), result.Int(row, 2)});
    }
    return counts;
}

void ADPostgresStorage::SetTeacher(const std::string& name, const std::string& passwordHash) {
    std::lock_guard lock(mutex);
    // Adds the teacher, or replaces the hash of an existing one. $2 is bound once and used in both
    // places.
    Run("INSERT INTO teachers(name, hash) VALUES ($1, $2) ON CONFLICT (name) DO UPDATE SET hash = $2",
        {name, passwordHash});
}

std::optional<std::string> ADPostgresStorage::TeacherHash(const std::string& name) {
    std::lock_guard lock(mutex);
    const Result result = Run("SELECT hash FROM teachers WHERE name = $1", {name});
    if (result.Rows() == 0) {
        return std::nullopt;
    }
    return result.Text(0, 0);
}

void ADPostgresStorage::EndSessionsOf(const std::string& pupil, int32_t except) {
    std::lock_guard lock(mutex);
    // Deletes every session of the pupil except the one with id except.
    Run("DELETE FROM sessions WHERE pupil = $1 AND id <> $2", {pupil, std::to_string(except)});
}

bool ADPostgresStorage::SetPupilHash(const std::string& name, const std::string& passwordHash) {
    std::lock_guard lock(mutex);
    // False when no pupil has the name. Existing sessions are not touched here.
    return Run("UPDATE pupils SET hash = $2 WHERE name = $1", {name, passwordHash}).Changed() > 0;
}

void ADPostgresStorage::AddTeacherSession(const std::string& tokenHash, const std::string& teacher,
                                          int64_t expires) {
    std::lock_guard lock(mutex);
    // Before each insert, deletes sessions that expired at least kStaleSeconds before the new one
    // will. The delete and the insert run as separate statements, not in one transaction.
    Run("DELETE FROM teacher_sessions WHERE expires <= $1", {std::to_string(expires - kStaleSeconds)});
    Run("INSERT INTO teacher_sessions(token_hash, teacher, expires) VALUES ($1, $2, $3)",
        {tokenHash, teacher, std::to_string(expires)});
}

std::optional<std::string> ADPostgresStorage::TeacherSession(const std::string& tokenHash, int64_t now) {
    std::lock_guard lock(mutex);
    // Only a session whose expiry still lies after now counts. An expired row stays until a later
    // sweep in AddTeacherSession deletes it.
    const Result result = Run("SELECT teacher FROM teacher_sessions WHERE token_hash = $1 AND expires > $2",
                              {tokenHash, std::to_string(now)});
    if (result.Rows() == 0) {
        return std::nullopt;
    }
    return result.Text(0, 0);
}

void ADPostgresStorage::EndTeacherSession(const std::string& tokenHash) {
    std::lock_guard lock(mutex);
    Run("DELETE FROM teacher_sessions WHERE token_hash = $1", {tokenHash});
}

void ADPostgresStorage::EndTeacherSessionsOf(const std::string& teacher) {
    std::lock_guard lock(mutex);
    Run("DELETE FROM teacher_sessions WHERE teacher = $1", {teacher});
}

// The caller holds the lock and a transaction. A missing row gives the default state.
ADThrottleState ADPostgresStorage::ReadThrottle(const std::string& key) {
    // FOR UPDATE holds the row until the transaction ends, so concurrent steps on one key go in turn.
    const Result result =
        Run("SELECT failures, last_failure FROM throttles WHERE key = $1 FOR UPDATE", {key});
    if (result.Rows() == 0) {
        return {};
    }
    return {result.Int(0, 0), result.Int(0, 1)};
}

void ADPostgresStorage::WriteThrottle(const std::string& key, const ADThrottleState& state) {
    Run("UPDATE throttles SET failures = $2, last_failure = $3 WHERE key = $1",
        {key, std::to_string(state.failures), std::to_string(state.lastFailure)});
    // throttleWrites is shared by every instance in the process, so sweeps follow all their writes
    // together. Rows whose last failure lies more than kStaleSeconds before this write's are
    // deleted, measured from the state's time rather than the clock.
    if (++throttleWrites % kSweepEvery == 0) {
        Run("DELETE FROM throttles WHERE last_failure < $1",
            {std::to_string(state.lastFailure - kStaleSeconds)});
    }
}

// The insert runs before BEGIN, so the zero row stays even when the work later rolls back.
void ADPostgresStorage::InTransaction(const std::string& key, const std::function<void()>& work) {
    // The row exists before it is locked, so two first attempts on a new key cannot both pass.
    Run("INSERT INTO throttles(key, failures, last_failure) VALUES ($1, 0, 0) ON CONFLICT (key) DO NOTHING",
        {key});
    InTransaction(work);
}

void ADPostgresStorage::InTransaction(const std::function<void()>& work) {
    // The flag is set only after BEGIN succeeds, so BEGIN itself can still be retried on a dropped
    // connection.
    Run("BEGIN", {});
    inTransaction = true;
    try {
        work();
        // A failing COMMIT throws into the catch below, just as a failure in work does.
        Run("COMMIT", {});
        inTransaction = false;
    } catch (...) {
        inTransaction = false;
        // ROLLBACK goes through PQexec directly and its result is discarded, so a second failure
        // cannot replace the exception being rethrown.
        PQclear(PQexec(connection, "ROLLBACK"));
        throw;
    }
}

// Reads without a transaction or row lock. A key with no row gives the default state.
ADThrottleState ADPostgresStorage::Throttle(const std::string& key) {
    std::lock_guard lock(mutex);
    const Result result = Run("SELECT failures, last_failure FROM throttles WHERE key = $1", {key});
    if (result.Rows() == 0) {
        return {};
    }
    return {result.Int(0, 0), result.Int(0, 1)};
}

// change receives the locked row's state and returns the next state, or nullopt to leave the row
// as it is. The transaction commits in both cases, and the return value tells whether a state was
// written.
bool ADPostgresStorage::ChangeThrottle(const std::string& key, const ThrottleChange& change) {
    std::lock_guard lock(mutex);
    bool changed = false;
    InTransaction(key, [&] {
        const std::optional<ADThrottleState> next = change(ReadThrottle(key));
        if (next) {
            WriteThrottle(key, *next);
        }
        changed = next.has_value();
    });
    return changed;
}

// False when no teacher had the name. The teacher's rows in teacher_sessions are not deleted by
// this statement.
bool ADPostgresStorage::RemoveTeacher(const std::string& name) {
    std::lock_guard lock(mutex);
    return Run("DELETE FROM teachers WHERE name = $1", {name}).Changed() > 0;
}
