#pragma once

#include "app/window/message_sink.h"
#include "output_qt/qt_text.h"
#include "text/failure.h"

#include <QString>

namespace cp {

// The boundary between an event handler and the event loop: a failure that
// the handler did not catch ends the handler and goes to the default error
// report; the program carries on.
template <typename Handler>
void ReportFailures(MessageSink& messages, QWidget* owner, Handler&& handler) {
    try {
        handler();
    } catch (const Failure& failure) {
        messages.ShowError(owner, FromUtf8(failure.what()));
    }
}

}  // namespace cp
