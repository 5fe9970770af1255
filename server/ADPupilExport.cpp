/*
 * Builds the export of one pupil from two storage calls: Pupil for the record, then Answers
 * filtered to that pupil for the history. ADPupilJson puts both into one indented JSON document.
 * ADPupilCsv writes the record under its own header and passes the answers to the shared CSV
 * writer. Both return nullopt when the record is missing, before any answers are read.
 */
#include "ADPupilExport.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "ADCsvExport.h"

namespace {
std::vector<ADAnswerRow> AnswersOf(ADStatStorage& storage, const std::string& name) {
    ADAnswerFilter ofPupil;
    ofPupil.pupil = name;
    return storage.Answers(ofPupil);
}
} // namespace

std::optional<std::string> ADPupilJson(ADStatStorage& storage, const std::string& name) {
    const std::optional<ADPupilRow> pupil = storage.Pupil(name);
    if (!pupil) {
        return std::nullopt;
    }
    nlohmann::json document = {{"pupil",
                                {{"name", pupil->name},
                                 {"class", pupil->className},
                                 {"points", pupil->points},
                                 {"map", pupil->mapNumber}}},
                               {"password", "stored only as an argon2id hash, which is not exported"},
                               {"answers", nlohmann::json::array()}};
    const std::vector<ADAnswerRow> answers = AnswersOf(storage, name);
    // Walking backwards turns the newest-first order that Answers gives into oldest first.
    for (auto it = answers.rbegin(); it != answers.rend(); ++it) {
        document["answers"].push_back({{"time", it->time},
                                       {"problemSet", it->problemSet},
                                       {"problem", it->problem},
                                       {"difficulty", it->difficulty},
                                       {"question", it->question},
                                       {"expected", it->expected},
                                       {"given", it->given},
                                       {"right", it->right}});
    }
    // Indents by two spaces and ends the text with a newline.
    return document.dump(2) + "\n";
}

std::optional<std::string> ADPupilCsv(ADStatStorage& storage, const std::string& name) {
    const std::optional<ADPupilRow> pupil = storage.Pupil(name);
    if (!pupil) {
        return std::nullopt;
    }
    std::ostringstream csv;
    // Lines end in CRLF, and the empty line after the record separates it from the answers.
    csv << "name,class,points,map\r\n"
        << ADCsvField(pupil->name) << ',' << ADCsvField(pupil->className) << ',' << pupil->points << ','
        << pupil->mapNumber << "\r\n\r\n";
    ADWriteAnswersCsv(AnswersOf(storage, name), csv);
    return csv.str();
}
