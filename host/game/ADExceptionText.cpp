/*
 * Rethrows the exception in flight to read what() from any std::exception, or gives a fixed text
 * otherwise.
 */
#include "ADExceptionText.h"

#include <exception>

std::string ADCurrentExceptionText() {
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "An unknown error occurred.";
    }
}
