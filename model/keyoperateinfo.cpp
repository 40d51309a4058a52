/*
 * Builds the preset key record whose five fields all read "-1", and reads stored decimal text into
 * an int with saturation instead of overflow.
 */
#include "model/keyoperateinfo.h"

#include <climits>

KeyOperateInfo KeyOperateInfo::empty()
{
    KeyOperateInfo info;
    // Zeroes every byte first, so the bytes after each "-1" text are NUL rather than whatever the
    // stack held.
    memset(&info, 0, sizeof info);
    const QByteArray none("-1");
    setKeyOperateField(info.keyDec, none);
    setKeyOperateField(info.operateType, none);
    setKeyOperateField(info.param1, none);
    setKeyOperateField(info.param2, none);
    setKeyOperateField(info.value, none);
    return info;
}

int keyOperateNumber(const QByteArray &text)
{
    int i = 0;
    const int n = text.size();
    auto isBlank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (i < n && isBlank(text.at(i)))
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == '+' || text.at(i) == '-')) {
        negative = text.at(i) == '-';
        ++i;
    }
    long long result = 0;
    for (; i < n && text.at(i) >= '0' && text.at(i) <= '9'; ++i) {
        result = result * 10 + (text.at(i) - '0');
        // The cap is INT_MAX + 1 so that "-2147483648" still reaches INT_MIN exactly. Longer digit
        // runs such as "99999999999" stay at 2147483648 and cannot overflow the long long.
        if (result > static_cast<long long>(INT_MAX) + 1)
            result = static_cast<long long>(INT_MAX) + 1;  // keep reading digits, but stay bounded
    }
    if (negative)
        return static_cast<int>(-result < INT_MIN ? INT_MIN : -result);
    // A positive value at the cap, like 2147483648, comes back as INT_MAX.
    return static_cast<int>(result > INT_MAX ? INT_MAX : result);
}
