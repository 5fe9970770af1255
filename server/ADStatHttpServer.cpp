#include "ADStatHttpServer.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "ADFormFields.h"
#include "ADLog.h"
#include "ADReportPage.h"
#include "ParseInt.h"

namespace {
constexpr const char* kCookieName = "vollo_report";

struct ApiMethod {
    const char* path;
    bool needsAddress; // calls that check a password count failures per address
    ADStatReply (*call)(ADStatService&, const std::string& text, const std::string& address);
};

// The game's calls: the four methods of its statistics interface, and saving progress.
const ApiMethod kMethods[] = {
    {"/api/server-id", true,
     [](ADStatService& s, const std::string& t, const std::string& a) { return s.ServerId(t, a); }},
    {"/api/send-result", false,
     [](ADStatService& s, const std::string& t, const std::string&) { return s.SendResult(t); }},
    {"/api/check-pupil", true,
     [](ADStatService& s, const std::string& t, const std::string& a) { return s.CheckPupil(t, a); }},
    {"/api/fetch-progress", true,
     [](ADStatService& s, const std::string& t, const std::string& a) { return s.FetchProgress(t, a); }},
    {"/api/save-progress", false,
     [](ADStatService& s, const std::string& t, const std::string&) { return s.SaveProgress(t); }},
};

void Json(httplib::Response& response, int status, const nlohmann::json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

void Html(httplib::Response& response, int status, const std::string& page) {
    response.status = status;
    response.set_header("Content-Security-Policy",
                        "default-src 'none'; style-src 'self'; img-src 'self'; form-action 'self'; "
                        "frame-ancestors 'none'");
    response.set_header("X-Content-Type-Options", "nosniff");
    response.set_header("Cache-Control", "no-store");
    response.set_content(page, "text/html; charset=utf-8");
}

std::string CookieToken(const httplib::Request& request) {
    const std::string cookies = request.get_header_value("Cookie");
    const std::string key = std::string(kCookieName) + "=";
    size_t at = 0;
    while ((at = cookies.find(key, at)) != std::string::npos) {
        if (at == 0 || cookies[at - 1] == ' ' || cookies[at - 1] == ';') {
            const size_t start = at + key.size();
            const size_t end = cookies.find(';', start);
            return cookies.substr(start, end == std::string::npos ? std::string::npos : end - start);
        }
        at += key.size();
    }
    return {};
}

void Redirect(httplib::Response& response, const std::string& to) {
    response.status = 303;
    response.set_header("Location", to);
}
} // namespace

ADStatHttpServer::ADStatHttpServer(ADStatService& given, const Options& chosen)
    : service(given), options(chosen) {
    if (!options.certFile.empty() && !options.keyFile.empty()) {
        http = std::make_unique<httplib::SSLServer>(options.certFile.c_str(), options.keyFile.c_str());
        tls = true;
    } else {
        http = std::make_unique<httplib::Server>();
    }
    Routes();
}

ADStatHttpServer::~ADStatHttpServer() = default;

bool ADStatHttpServer::Valid() const {
    return http->is_valid();
}

int ADStatHttpServer::Bind() {
    if (!Valid()) {
        return -1;
    }
    if (options.port == 0) {
        return http->bind_to_any_port(options.host);
    }
    return http->bind_to_port(options.host, options.port) ? options.port : -1;
}

bool ADStatHttpServer::Serve() {
    return http->listen_after_bind();
}

void ADStatHttpServer::Stop() {
    http->stop();
}

void ADStatHttpServer::Routes() {
    http->set_payload_max_length(kMaxBody);
    // Small requests and answers: without this every call waits for delayed acknowledgements.
    http->set_tcp_nodelay(true);
    http->set_read_timeout(10, 0);
    http->set_write_timeout(10, 0);
    if (options.log) {
        // Method, path without its query, status and peer: never a body, cookie or password. A
        // failure's cause (the database's message) goes on the same line.
        http->set_logger([](const httplib::Request& request, const httplib::Response& response) {
            const std::string cause = ADLog::TakeCause();
            ADLog::Line(request.remote_addr + ' ' + request.method + ' ' + request.path + ' ' +
                        std::to_string(response.status) + (cause.empty() ? "" : " (" + cause + ")"));
        });
    }
    http->set_exception_handler(
        [](const httplib::Request&, httplib::Response& response, std::exception_ptr error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                ADLog::NoteCause(e.what());
            } catch (...) {
                ADLog::NoteCause("unknown failure");
            }
            Json(response, 500, {{"result", -1}, {"error", "the server could not store or read this"}});
        });

    for (const ApiMethod& method : kMethods) {
        http->Post(method.path, [this, &method](const httplib::Request& request,
                                                httplib::Response& response) {
            const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
            if (body.is_discarded() || !body.is_object() || !body.contains("text") ||
                !body["text"].is_string()) {
                Json(response, 400, {{"result", -1}, {"error", "expected a JSON object with a text string"}});
                return;
            }
            const ADStatReply reply =
                method.call(service, body["text"].get<std::string>(), request.remote_addr);
            nlohmann::json answer = {{"result", reply.result}};
            if (reply.hasOut) {
                answer["out"] = reply.out;
            }
            if (!reply.error.empty()) {
                answer["error"] = reply.error;
            }
            Json(response, reply.status, answer);
        });
    }
    // Lets a game's "Test" button tell this server from anything else on the port.
    http->Get("/api/ping", [](const httplib::Request&, httplib::Response& response) {
        Json(response, 200, {{"service", "vollo-statserver"}, {"version", 1}});
    });
    http->set_error_handler([](const httplib::Request& request, httplib::Response& response) {
        if (request.path.rfind("/api/", 0) == 0 && response.status == 404) {
            Json(response, 404, {{"result", -1}, {"error", "unknown method"}});
        }
    });

    http->Get("/report/style.css", [](const httplib::Request&, httplib::Response& response) {
        response.set_header("Cache-Control", "max-age=3600");
        response.set_content(ADReportStyle(), "text/css; charset=utf-8");
    });
    http->Get("/",
              [](const httplib::Request&, httplib::Response& response) { Redirect(response, "/report"); });
    http->Get("/report", [this](const httplib::Request& request, httplib::Response& response) {
        if (!service.TeacherSessionValid(CookieToken(request))) {
            Html(response, 200, ADReportLoginPage(""));
            return;
        }
        ADReportFilter filter;
        filter.pupil = request.get_param_value("pupil");
        filter.from = request.get_param_value("from");
        filter.to = request.get_param_value("to");
        int32_t page = 1;
        filter.page = TryParseInt(request.get_param_value("page"), page) ? page : 1;
        Html(response, 200, ADReportFor(service.Storage(), filter));
    });
    http->Post("/report/login", [this](const httplib::Request& request, httplib::Response& response) {
        const auto fields = ADFormFields(request.body);
        const auto name = fields.find("name");
        const auto password = fields.find("password");
        const std::string token =
            name != fields.end() && password != fields.end()
                ? service.TeacherLogin(name->second, password->second, request.remote_addr)
                : std::string();
        if (token.empty()) {
            Html(response, 403, ADReportLoginPage("Wrong name or password."));
            return;
        }
        response.set_header("Set-Cookie", std::string(kCookieName) + "=" + token +
                                              "; Path=/report; HttpOnly; SameSite=Strict" +
                                              (tls ? "; Secure" : ""));
        Redirect(response, "/report");
    });
    http->Post("/report/logout", [this](const httplib::Request& request, httplib::Response& response) {
        service.TeacherLogout(CookieToken(request));
        response.set_header("Set-Cookie", std::string(kCookieName) + "=; Path=/report; Max-Age=0");
        Redirect(response, "/report");
    });
}
