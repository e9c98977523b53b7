// Marks that the binding generator reads in headers. A member the generator cannot
// bind fails the build unless it is hidden; a hidden class is skipped whole.
#pragma once

/// Keeps a class, field or method away from scripts, layouts and JSON records.
#define ZIN_HIDDEN [[clang::annotate("zin:hidden")]]
/// An editor-set field: layouts fill it and script instances receive a copy of it.
#define ZIN_SERIALIZED [[clang::annotate("zin:serialized")]]
