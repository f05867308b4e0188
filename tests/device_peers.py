# The devices' own decoding of their codes, for the peer tests: none of it vexlo's.
import base64


# A Tuya code as the blasters read it: FastLZ blocks (top three bits 0: that many literal bytes
# plus one; else a copy of that many bytes plus two, 7 taking one more length byte, from the low
# five bits and the next byte plus one back), then durations of two bytes little-endian.
def tuya_durations(code):
    stream, made, at = base64.b64decode(code, validate=True), bytearray(), 0
    while at < len(stream):
        kind, low = stream[at] >> 5, stream[at] & 0x1f
        at += 1
        if kind == 0:
            made += stream[at:at + low + 1]; at += low + 1
            continue
        if kind == 7:
            kind += stream[at]; at += 1
        back = (low << 8 | stream[at]) + 1; at += 1
        for _ in range(kind + 2):
            made.append(made[-back])
    return [made[i] | made[i + 1] << 8 for i in range(0, len(made), 2)]


# A Broadlink IR packet's durations, as python-broadlink's protocol.md lays the packet out: 0x26,
# a repeat count, the length of the durations little-endian, then each duration one byte of
# 2^-15 s ticks, or 0 and two bytes big-endian; the last is the packet's end, 0x0d05.
def broadlink_ticks(packet):
    length = packet[2] | packet[3] << 8
    body, at, ticks = packet[4:4 + length], 0, []
    while at < len(body):
        if body[at] == 0:
            ticks.append(body[at + 1] << 8 | body[at + 2]); at += 3
        else:
            ticks.append(body[at]); at += 1
    return ticks
