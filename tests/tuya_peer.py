# The Tuya blasters' own decoding of a code, for the peer tests.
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
