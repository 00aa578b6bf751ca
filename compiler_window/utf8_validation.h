// Where a byte string stops being well-formed UTF-8.
#pragma once

#include <QByteArrayView>
#include <optional>

namespace compiler_window {

// The offset of the first byte at which no well-formed UTF-8 sequence starts or continues, or
// nothing when all of `bytes` is UTF-8. Overlong forms, surrogates and values past U+10FFFF are
// not well-formed.
[[nodiscard]] std::optional<qsizetype> FirstInvalidUtf8Byte(QByteArrayView bytes);

}  // namespace compiler_window
