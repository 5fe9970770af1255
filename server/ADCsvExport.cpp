/*
 * Turns stored answers into CSV text and writes it to a file. ADWriteAnswersCsv walks the
 * newest-first list backwards so rows come out oldest first. It formats each time in local time
 * and passes every text column through ADCsvField, which disarms formula starters and quotes
 * fields that hold separators. ADWriteAnswersCsvFile writes the text into a fresh temporary file
 * beside the target, syncs it and renames it into place, and removes the temporary on any failure.
 */
#include "ADCsvExport.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>

namespace {
// Accepts digits with commas and dots and at most a leading sign, and needs at least one digit:
// "-3.5" and "+1,000" pass, while "-" and "-A1" do not.
bool LooksLikeNumber(const std::string& text) {
    bool digit = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (!((c == '+' || c == '-') && i == 0) && c != ',' && c != '.') {
            return false;
        }
    }
    return digit;
}
} // namespace

std::string ADCsvField(const std::string& text) {
    std::string value = text;
    // A signed number such as "-3" keeps its sign unescaped so that it stays a number, while
    // "=SUM(A1)" becomes "'=SUM(A1)".
    if (!value.empty() && (value[0] == '=' || value[0] == '@' || value[0] == '\t' || value[0] == '\r' ||
                           ((value[0] == '+' || value[0] == '-') && !LooksLikeNumber(value)))) {
        value.insert(value.begin(), '\'');
    }
    // The apostrophe is added before this check, so quoting wraps it too.
    if (value.find_first_of(",\"\r\n") == std::string::npos) {
        return value;
    }
    std::string quoted = "\"";
    for (const char c : value) {
        quoted += c;
        // An inner quote is doubled: a"b becomes "a""b".
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

void ADWriteAnswersCsv(const std::vector<ADAnswerRow>& newestFirst, std::ostream& out) {
    out << "pupil,time,problem set,problem,difficulty,question,expected,given,right\r\n";
    for (auto it = newestFirst.rbegin(); it != newestFirst.rend(); ++it) {
        const std::time_t time = static_cast<std::time_t>(it->time);
        std::tm parts{};
        // localtime_r fills a caller-owned struct, so threads exporting at the same time do not
        // share one.
        localtime_r(&time, &parts);
        char when[32] = {};
        std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &parts);
        out << ADCsvField(it->pupil) << ',' << when << ',' << ADCsvField(it->problemSet) << ','
            << ADCsvField(it->problem) << ',' << it->difficulty << ',' << ADCsvField(it->question) << ','
            << ADCsvField(it->expected) << ',' << ADCsvField(it->given) << ',' << (it->right ? "Yes" : "No")
            << "\r\n";
    }
}

bool ADWriteAnswersCsvFile(const std::vector<ADAnswerRow>& newestFirst, const std::string& path,
                           std::string& error) {
    std::string temporary = path + ".XXXXXX";
    // mkstemp replaces the XXXXXX in the string itself, which afterwards names the file it
    // created.
    const int fd = mkstemp(temporary.data()); // mode 0600
    if (fd < 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    // Cleared so that a stream failure which sets no errno reports EIO instead of a stale code.
    errno = 0;
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    ADWriteAnswersCsv(newestFirst, out);
    out.close();
    int failure = out ? 0 : (errno != 0 ? errno : EIO);
    // The stream wrote through its own handle to the same file; syncing the descriptor that was
    // kept open flushes that data to disk.
    if (failure == 0 && fsync(fd) != 0) {
        failure = errno;
    }
    close(fd);
    // The temporary lies in the same directory as path, so the rename replaces the file in one
    // step.
    if (failure == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) {
        failure = errno;
    }
    if (failure != 0) {
        error = "cannot write " + path + ": " + std::strerror(failure);
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}
