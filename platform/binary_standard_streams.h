// Standard input and output in binary mode, so that no line ends are translated on Windows.
#pragma once

namespace platform {

void UseBinaryStandardStreams();

}  // namespace platform
