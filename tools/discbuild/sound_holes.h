// What the hole introductions say: par and length of each hole (hole 19 is the range).
#pragma once

struct HoleFacts {
    int par;   // 0: the driving range
    int yards; // from the back tee
};
constexpr int IntroHoleCount = 19;
extern const HoleFacts HoleIntroFacts[IntroHoleCount];
