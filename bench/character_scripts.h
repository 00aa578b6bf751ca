// Character scripts of chosen shapes and lengths for the compiler and decompiler benchmarks.
#pragma once

#include <cstddef>
#include <string>

// Lines joined by CR LF, as the window hands them to the compiler.
class ScriptBuilder {
 public:
  void Line(const std::string& text) {
    if (lines_ > 0) {
      script_ += "\r\n";
    }
    script_ += text;
    ++lines_;
  }

  std::size_t Lines() const { return lines_; }
  const std::string& Text() const { return script_; }

 private:
  std::string script_;
  std::size_t lines_ = 0;
};

// A script as a person writes one: a header, a few sections and frames.
inline std::string SmallScript() {
  ScriptBuilder script;
  script.Line("[header]");
  script.Line("setrect 0, 0, 64, 96, 1");
  script.Line("[normal]");
  script.Line("frame 3 {");
  script.Line("move 2, 0, 0, 0, 4");
  script.Line("");
  script.Line("drawrect 1");
  script.Line("}");
  script.Line("[die]");
  script.Line("rotate 10, 20, 30, 40, 300");
  return script.Text();
}

// Blocks of 1000 lines, most of which produce nothing (notes, unknown commands, empty lines),
// around one long frame each: about 16 bytes of output per block, so a million lines still fit
// the 32767-byte file. `lines` is a multiple of 1000.
inline std::string LongScript(std::size_t lines) {
  ScriptBuilder script;
  for (std::size_t block = 0; block < lines / 1000; ++block) {
    script.Line("[normal]");
    script.Line("frame " + std::to_string(block % 100) + " {");
    script.Line("setrect 1, 2, 3, 4, " + std::to_string(block % 300));
    for (int filler = 0; filler < 994; ++filler) {
      switch (filler % 4) {
        case 0:
          script.Line("wait 5 5");
          break;
        case 1:
          script.Line("");
          break;
        case 2:
          script.Line("sound swing.wav");
          break;
        default:
          script.Line(" indented note about the pose");
          break;
      }
    }
    script.Line("}");
    script.Line("drawrect " + std::to_string(block % 9));
    script.Line("");
  }
  return script.Text();
}

// Groups of eight frame lines in a row that all close at one "}": every frame line searches for
// its closing line. Three bytes per frame.
inline std::string FrameHeavyScript(std::size_t frames) {
  ScriptBuilder script;
  for (std::size_t frame = 0; frame < frames; ++frame) {
    script.Line("frame " + std::to_string(frame % 200) + " {");
    if (frame % 8 == 7) {
      script.Line("}");
    }
  }
  return script.Text();
}

// Frames that each span the most lines a frame can, so the search for "}" runs far.
inline std::string LongFramesScript(std::size_t frames) {
  ScriptBuilder script;
  for (std::size_t frame = 0; frame < frames; ++frame) {
    script.Line("frame 1 {");
    for (int filler = 0; filler < 32767; ++filler) {
      script.Line(filler % 2 == 0 ? "" : "wait 1");
    }
    script.Line("}");
  }
  return script.Text();
}

// Record lines of every kind and no frames: a character file of some 13 KiB.
inline std::string FullFileScript() {
  ScriptBuilder script;
  for (int line = 0; line < 3000; ++line) {
    switch (line % 4) {
      case 0:
        script.Line("move " + std::to_string(line % 600) + ", 2, 3, 4, 5");
        break;
      case 1:
        script.Line("[combo]");
        break;
      case 2:
        script.Line("drawrect " + std::to_string(line));
        break;
      default:
        script.Line("bigchain 7");
        break;
    }
  }
  return script.Text();
}
