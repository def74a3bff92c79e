#!/usr/bin/env python3
"""The Reverb's impulse response, worked out apart from the effect's code.

A plain model of the reverb as it is designed: input cut sections, input
filters, early-reflection lines, predelay, four input diffusers, the
figure-eight tank with its cross-feed, the fourteen output taps, density and
width. Each line is a ring with a write index and tap indices that advance
together, written step by step in the order the design gives, in double
precision; lengths and tap offsets are truncated from single-precision
products as the effect forms them.

It prints ReverbImpulseFigures.h, the figures that ReverbImpulseTest.cpp
compares with the effect's output through its entry:

    python3 tests/reverb/reverb_impulse.py > tests/reverb/ReverbImpulseFigures.h

Each case sets the parameters once, lets the engine settle over two blocks
of silence, then plays an impulse of 0.5 on the left at frame 0 and one of
-0.25 on the right at frame 7. The output is kept in windows that show the
direct share, every early reflection of both lines, the first passes
through the tank and its first recirculations through the cross-feed.
"""

import math
import struct
import sys

RATE = 44100.0


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def trunc_product(*factors):
    """Factors multiplied left to right in single precision, then truncated."""
    product = f32(factors[0])
    for factor in factors[1:]:
        product = f32(product * f32(factor))
    return int(product)


class Line:
    """A ring whose index 0 writes and whose further indices are taps at
    fixed offsets ahead of it; all advance together after each write."""

    def __init__(self, length, offsets=()):
        self.length = length
        self.buffer = [0.0] * max(length, 1)
        self.index = [0] + list(offsets)

    def advance(self):
        self.index = [i + 1 if i + 1 < self.length else 0 for i in self.index]

    def delay(self, x):
        out = self.buffer[self.index[0]]
        self.buffer[self.index[0]] = x
        self.advance()
        return out

    def all_pass(self, x, gain):
        v = self.buffer[self.index[0]] - gain * x
        self.buffer[self.index[0]] = x + gain * v
        self.advance()
        return v

    def tap(self, k):
        return self.buffer[self.index[k]]


class Section:
    """A second-order cut section from its warp and damping."""

    def __init__(self, high_pass, warp, damping=1.4142135):
        w, d = warp, damping
        n = 1.0 / (w * w + 1.0 + d * w)
        self.b0 = n
        self.a2 = (1.0 - d * w + w * w) * n
        if high_pass:
            self.b1 = -2.0 * n
            self.a1 = 2.0 * (w * w - 1.0) * n
        else:
            self.b1 = 2.0 * n
            self.a1 = 2.0 * (1.0 - w * w) * n
        self.x1 = self.x2 = self.y1 = self.y2 = 0.0

    def process(self, x):
        y = self.b1 * self.x1 + self.b0 * x + self.b0 * self.x2 - self.a1 * self.y1 - self.a2 * self.y2
        self.x2, self.x1, self.y2, self.y1 = self.x1, x, self.y1, y
        return y


class DampingFilter:
    """State-variable low-pass, four passes per sample, low output."""

    def __init__(self, cutoff, rate):
        self.f = 2.0 * math.sin(math.pi * cutoff / (4.0 * max(rate, 44100.0)))
        self.damping = 2.0
        self.low = self.high = self.band = 0.0

    def process(self, x):
        for _ in range(4):
            self.low = self.low + self.f * self.band
            self.high = x - self.low - self.damping * self.band
            self.band = self.band + self.f * self.high
        return self.low


def cut_warp(hz, rate):
    fn = f32(hz / f32(rate * 0.5))
    return math.tan(fn * 0.25 * 2.0 * math.pi)


def literal(value):
    """A C++ float literal of the value to nine significant digits."""
    text = "%.9g" % value
    if "." not in text and "e" not in text:
        text += ".0"
    return text + "f"


def impulse_response(frames, low_cut, high_cut, roomsize, damping, width, density, inputs):
    r = RATE
    k = f32(f32(f32(roomsize) * 0.95) + 0.05)

    high_passes = [Section(True, cut_warp(f32(f32(low_cut * low_cut) * 1990.0) + 10.0, r)) for _ in range(2)]
    low_passes = [Section(False, 1.0 / cut_warp(f32(f32(high_cut * high_cut) * 19000.0) + 1000.0, r))
                  for _ in range(2)]

    diffusers = [Line(trunc_product(r, s)) for s in (0.0048, 0.0036, 0.0127, 0.0093)]
    diffuser_gains = [0.75, 0.75, 0.625, 0.625]

    ap1a = Line(trunc_product(r, 0.02, k))
    d1a = Line(trunc_product(r, 0.15, k), [trunc_product(r, t, k) for t in (0.067, 0.011, 0.121)])
    ap1b = Line(trunc_product(r, 0.06, k), [trunc_product(r, t, k) for t in (0.006, 0.041)] + [0])
    d1b = Line(trunc_product(r, 0.12, k), [trunc_product(r, t, k) for t in (0.036, 0.089)] + [0])
    ap2a = Line(trunc_product(r, 0.03, k))
    d2a = Line(trunc_product(r, 0.14, k), [trunc_product(r, t, k) for t in (0.0089, 0.099)] + [0])
    ap2b = Line(trunc_product(r, 0.089, k), [trunc_product(r, t, k) for t in (0.031, 0.011)] + [0])
    d2b = Line(trunc_product(r, 0.11, k), [trunc_product(r, t, k) for t in (0.067, 0.0041)] + [0])

    early_left = Line(trunc_product(r, 0.089),
                      [trunc_product(r, t) for t in (0.0199, 0.0219, 0.0354, 0.0389, 0.0414, 0.0692)])
    early_right = Line(trunc_product(r, 0.069),
                       [trunc_product(r, t) for t in (0.0099, 0.011, 0.0182, 0.0189, 0.0213, 0.0431)])
    tap_gains = [0.6, 0.4, 0.3, 0.3, 0.1, 0.1]

    predelay = Line(1)  # a predelay of 0 ms delays by one frame
    filters = [DampingFilter(18500.0, r) for _ in range(4)]  # input left, input right, half 1, half 2

    decay = (1.0 - damping) * 0.7995 + 0.005
    diffusion1 = 0.5
    diffusion2 = min(max(decay + 0.15, 0.25), 0.5)
    balance = density
    w = width * 0.5

    feedback_to_half1 = 0.0
    feedback_to_half2 = 0.0
    out = []
    for n in range(frames):
        in_left, in_right = inputs(n)
        left = low_passes[0].process(high_passes[0].process(in_left))
        right = low_passes[1].process(high_passes[1].process(in_right))

        left = filters[0].process(left)
        right = filters[1].process(right)

        taps = sum(g * early_left.tap(i + 1) for i, g in enumerate(tap_gains))
        early_l = early_left.delay(0.5 * left + 0.3 * right) + taps + 0.5 * (0.4 * left + 0.2 * right)
        taps = sum(g * early_right.tap(i + 1) for i, g in enumerate(tap_gains))
        early_r = early_right.delay(0.3 * left + 0.5 * right) + taps + 0.5 * (0.4 * right + 0.2 * left)

        x = predelay.delay((left + right) * 0.5)
        for diffuser, gain in zip(diffusers, diffuser_gains):
            x = diffuser.all_pass(x, gain)

        s = ap1a.all_pass(x + feedback_to_half1, diffusion1)
        s = d1a.delay(s)
        s = filters[2].process(s)
        s = ap1b.all_pass(s, diffusion2)
        a = d1b.delay(s)

        s = ap2a.all_pass(x + feedback_to_half2, diffusion1)
        s = d2a.delay(s)
        s = filters[3].process(s)
        s = ap2b.all_pass(s, diffusion2)
        b = d2b.delay(s)

        feedback_to_half1 = b * decay
        feedback_to_half2 = a * decay

        tank_l = 0.6 * (d2a.tap(1) + d2a.tap(2) - ap2b.tap(1) + d2b.tap(1) - d1a.tap(1) - ap1b.tap(1) - d1b.tap(1))
        tank_r = 0.6 * (d1a.tap(3) + d1a.tap(2) - ap1b.tap(2) + d1b.tap(2) - d2a.tap(3) - ap2b.tap(2) - d2b.tap(2))

        pre_l = balance * tank_l + (1.0 - balance) * early_l
        pre_r = balance * tank_r + (1.0 - balance) * early_r
        out.append(((w + 0.5) * pre_l + (0.5 - w) * pre_r, (0.5 - w) * pre_l + (w + 0.5) * pre_r))
    return out


def impulses(n):
    return (0.5 if n == 0 else 0.0, -0.25 if n == 7 else 0.0)


# Name, Low Cut, High Cut, Roomsize, Damping, Width, Density. Damping away
# from 0.5 tells the law from its mirror; 0.7 keeps the second diffusion in
# its sloping range, 0.1 holds it at its top.
CASES = [
    ("SmallRoomShortTail", 0.0, 1.0, 0.1, 0.7, 1.0, 0.5),
    ("WiderRoomLongTail", 0.2, 0.8, 0.25, 0.1, 1.0, 0.5),
]

# Windows of frames: the direct share, each early reflection of either line
# (for the left impulse and the right one seven frames later), and stretches
# of the tank: its first answers, and the passes after the cross-feed.
EARLY_LINES = [(0.089, (0.0199, 0.0219, 0.0354, 0.0389, 0.0414, 0.0692, 0.0)),
               (0.069, (0.0099, 0.011, 0.0182, 0.0189, 0.0213, 0.0431, 0.0))]
EARLY = [trunc_product(RATE, length) - trunc_product(RATE, tap)
         for length, taps in EARLY_LINES for tap in taps]
WINDOWS = sorted({(0, 16)} | {(e, 12) for e in EARLY} | {(s, 48) for s in (160, 520, 1290, 1900, 2300, 3200, 4500)})
FRAMES = 4600
SETTLE_FRAMES = 1024


def main():
    out = sys.stdout
    total = sum(count for _, count in WINDOWS)
    out.write("// Generated by tests/reverb/reverb_impulse.py: the Reverb's impulse\n")
    out.write("// response worked out from its design, frame by frame, in windows.\n")
    out.write("#pragma once\n\n#include <array>\n\nnamespace hv::reverb::impulse {\n\n")
    out.write("// Frames of silence before the impulses, which the engine's ramps settle in.\n")
    out.write("inline constexpr int kSettleFrames = %d;\n" % SETTLE_FRAMES)
    out.write("// 0.5 on the left at frame 0, -0.25 on the right at frame 7.\n")
    out.write("inline constexpr float kLeftImpulse = 0.5f;\n")
    out.write("inline constexpr float kRightImpulse = -0.25f;\n")
    out.write("inline constexpr int kRightImpulseFrame = 7;\n")
    out.write("inline constexpr int kFrames = %d;\n\n" % FRAMES)
    out.write("struct Window {\n  int first;\n  int count;\n};\n\n")
    out.write("inline constexpr std::array<Window, %d> kWindows{{\n" % len(WINDOWS))
    for first, count in WINDOWS:
        out.write("    {%d, %d},\n" % (first, count))
    out.write("}};\n\n")
    out.write("// Left, right of each frame of the windows in order.\n")
    out.write("using Figures = std::array<float, %d>;\n\n" % (2 * total))
    out.write("struct Case {\n  const char* name;\n  float lowCut;\n  float highCut;\n  float roomsize;\n"
              "  float damping;\n  float width;\n  float density;\n  Figures figures;\n};\n\n")
    out.write("inline constexpr std::array<Case, %d> kCases{{\n" % len(CASES))
    for name, low_cut, high_cut, room, damping, width, density in CASES:
        response = impulse_response(FRAMES, low_cut, high_cut, room, damping, width, density, impulses)
        settings = ", ".join(literal(v) for v in (low_cut, high_cut, room, damping, width, density))
        out.write("    {\"%s\", %s,\n     {\n" % (name, settings))
        values = []
        for first, count in WINDOWS:
            for n in range(first, first + count):
                values.extend(response[n])
        for i in range(0, len(values), 4):
            out.write("         " + " ".join(literal(v) + "," for v in values[i:i + 4]) + "\n")
        out.write("     }},\n")
    out.write("}};\n\n}  // namespace hv::reverb::impulse\n")


if __name__ == "__main__":
    main()
