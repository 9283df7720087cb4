#pragma once
// The API described for integrators: an OpenAPI 3.0 document of every route the server
// has (web::Routes), made from the routes and their request declarations, so it says what the
// server really takes: each query parameter with its schema, whether it is required and
// its help; the duty format as the body of each POST; each answer's status and content
// type, and the error object {"error", "field"} of a refusal.
#include <QJsonObject>
#include <string>

namespace web {

QJsonObject OpenApiDocument();
// The document as the server sends it (GET /api/openapi.json).
std::string OpenApiJson();

}  // namespace web
