/*
 * Cuts received bytes into lines ended by a carriage return, keeping a part line across feed
 * calls.
 */
#include "CommandFramer.h"

#include <utility>

QList<ReceivedCommand> CommandFramer::feed(QByteArrayView bytes)
{
    QList<ReceivedCommand> lines;
    for (const char c : bytes) {
        // Counted before the cap, so wireLength keeps every byte of an overlong line while text
        // stops at LongestLine.
        ++wireLength_;
        if (c != '\r') {
            if (line_.size() < LongestLine)
                line_.append(c);
            continue;
        }
        // Each exchange hands over its value and resets it for the next line; the carriage return
        // stays out of text.
        lines.append({std::exchange(line_, {}), std::exchange(wireLength_, 0)});
    }
    return lines;
}

void CommandFramer::clear()
{
    line_.clear();
    wireLength_ = 0;
}
