#pragma once
// The throwaway PostgreSQL server of the statistics server's tests (throwaway-postgres.sh), started
// on first use and stopped when the test program ends; each test gets a database of its own.
#include <string>

// The URL of a new, empty database; empty when no PostgreSQL server program is installed outside CI
// (the caller skips). In CI a missing server fails the test instead.
std::string ThrowawayPostgresDatabase(std::string& whyNot);

// Restarts the server started by ThrowawayPostgresDatabase on the same port, cutting every open
// connection; false when it is not running or did not come back.
bool ThrowawayPostgresRestart();
