/*
 * Passes a text to the single installed handler and returns when it does; with no handler the text
 * goes to stderr.
 */
#include "platform/MessageBox.h"

#include <cstdio>
#include <utility>

namespace platform {
namespace {

MessageHandler& handler() {
  static MessageHandler current;
  return current;
}

}  // namespace

void showMessage(const std::string& text) {
  if (handler()) {
    handler()(text);
    return;
  }
  std::fprintf(stderr, "%s\n", text.c_str());
}

void setMessageHandler(MessageHandler next) { handler() = std::move(next); }

}  // namespace platform
