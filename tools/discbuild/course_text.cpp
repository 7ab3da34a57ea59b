// The course text: one statement a line, numbers in yards, '#' starts a comment.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "tools/discbuild/course_model.h"

// The rest of the statement must be numbers to its end: strtod has to use up each word, so "12x"
// fails the whole call. An empty rest succeeds with an empty list, which is why callers also check
// the count.
static bool numbers(std::istringstream& in, std::vector<double>* out) {
    out->clear();
    std::string w;
    while (in >> w) {
        char* end = nullptr;
        double v = std::strtod(w.c_str(), &end);
        if (!end || *end) return false;
        out->push_back(v);
    }
    return true;
}

// The caller has already checked that v holds four or five values; without a fifth, the last field
// is 0.
static Ellipse ellipseOf(const std::vector<double>& v) {
    return {{v[0], v[1]}, v[2], v[3], v.size() > 4 ? v[4] : 0};
}

// Returns 0, or -1 with *error set. h is filled while reading, so after a failure it still holds
// the statements before the bad one. Repeated single values overwrite each other, whereas trees,
// areas, strips, hills, paths and chips are appended, so h should start out empty.
int parseHoleText(const std::string& text, CourseHole* h, std::string* error) {
    std::istringstream lines(text);
    std::string line;
    int lineNo = 0;
    // Returns -1 so that a caller can write "return fail(...)". The checks after the loop report
    // the last line's number, since lineNo stays there.
    auto fail = [&](const char* why) {
        char buf[160];
        std::snprintf(buf, sizeof buf, "line %d: %s", lineNo, why);
        *error = buf;
        return -1;
    };
    while (std::getline(lines, line)) {
        lineNo++;
        // The comment is cut off before the line is split, so a '#' ends a name as well.
        size_t hash = line.find('#');
        if (hash != std::string::npos) line.resize(hash);
        std::istringstream in(line);
        std::string word;
        if (!(in >> word)) continue;
        std::vector<double> v;
        if (word == "name") {
            // A name is the whole rest of the line, inner blanks included; only the blanks in
            // front are dropped.
            std::getline(in, h->name);
            size_t s = h->name.find_first_not_of(' ');
            h->name = s == std::string::npos ? "" : h->name.substr(s);
            continue;
        }
        if (word == "tee") {
            std::string which;
            in >> which;
            // An unknown or missing word gives -1 and fails, so k is a valid index into tees
            // below.
            int k = which == "back" ? 0 : which == "forward" ? 1 : which == "ladies" ? 2 : -1;
            if (k < 0 || !numbers(in, &v) || v.size() != 2)
                return fail("tee back|forward|ladies X Y");
            h->tees[k] = {v[0], v[1]};
            continue;
        }
        if (word == "tree") {
            std::string rest;
            std::vector<std::string> w;
            while (in >> rest) w.push_back(rest);
            // The optional last word is taken off first, so "tree 12 340 9 conifer" and "tree 12
            // 340 9" both leave three words. This is also why trees are handled before numbers(),
            // which would reject the word.
            bool conifer = !w.empty() && w.back() == "conifer";
            if (conifer) w.pop_back();
            if (w.size() != 3) return fail("tree X Y HEIGHT [conifer]");
            h->trees.push_back({{std::atof(w[0].c_str()), std::atof(w[1].c_str())},
                                std::atof(w[2].c_str()),
                                conifer ? 1 : 0});
            continue;
        }
        // From here on a statement holds nothing but numbers. A known word with the wrong count
        // matches no branch and ends in the last else as malformed.
        if (!numbers(in, &v)) return fail("numbers expected");
        const size_t n = v.size();
        if (word == "hole" && n == 1)
            h->number = int(v[0]);
        else if (word == "par" && n == 1)
            h->par = int(v[0]);
        else if (word == "line" && n >= 4 && n % 2 == 0) {
            h->line.clear();
            for (size_t i = 0; i < n; i += 2) h->line.push_back({v[i], v[i + 1]});
        } else if (word == "pin" && n == 2)
            h->pin = {v[0], v[1]};
        else if (word == "fairway" && n >= 3) {
            h->fairwayFrom = v[0];
            h->fairwayTo = v[1];
            // The first two values are the range; the rest, at least one because n >= 3, are the
            // widths.
            h->fairwayWidths.assign(v.begin() + 2, v.end());
        } else if (word == "green" && (n == 4 || n == 5))
            h->green = ellipseOf(v);
        else if (word == "slope" && n == 2)
            h->greenSlope = v[0], h->greenSlopeAngle = v[1];
        else if (word == "bounds" && n == 1)
            h->bounds = v[0];
        else if (word == "relief" && n == 1)
            h->relief = v[0];
        else if (word == "waterlevel" && n == 1)
            h->waterLevel = v[0];
        else if (word == "seed" && n == 1)
            h->treeSeed = int(v[0]);
        else if ((word == "bunker" || word == "water" || word == "woods" || word == "rough" ||
                  word == "fairwaypatch") &&
                 (n == 4 || n == 5)) {
            // The condition above lets only five words through, so the final case is fairwaypatch.
            // A new word has to be added in both places.
            AreaKind k = word == "bunker"  ? AREA_BUNKER
                         : word == "water" ? AREA_WATER
                         : word == "woods" ? AREA_WOODS
                         : word == "rough" ? AREA_ROUGH
                                           : AREA_FAIRWAY;
            h->areas.push_back({k, ellipseOf(v)});
        } else if ((word == "woodstrip" || word == "waterstrip" || word == "roughstrip") &&
                   n == 4) {
            AreaKind k = word == "woodstrip"    ? AREA_WOODS
                         : word == "waterstrip" ? AREA_WATER
                                                : AREA_ROUGH;
            h->strips.push_back({k, v[0], v[1], v[2], v[3]});
        } else if (word == "hill" && n == 4)
            h->bumps.push_back({{v[0], v[1]}, v[2], v[3]});
        else if (word == "path" && n >= 5 && n % 2 == 1) {
            // The count is odd because a width precedes the X Y pairs: "path 3 10 20 10 60" is
            // width 3 and two points.
            PathLine p;
            p.width = v[0];
            for (size_t i = 1; i < n; i += 2) p.points.push_back({v[i], v[i + 1]});
            h->paths.push_back(p);
        } else if (word == "approach" && n == 10) {
            h->haveApproach = true;
            for (int i = 0; i < 5; i++)
                h->approach[i][0] = int16_t(v[2 * i]), h->approach[i][1] = int16_t(v[2 * i + 1]);
        } else if (word == "chip" && n == 5) {
            // The feet come first, so the pairs start at v[1]: spot 1 reads v[3] and v[4].
            SpotPair s;
            s.feet = int(v[0]);
            for (int i = 0; i < 2; i++)
                s.spot[i][0] = int16_t(v[1 + 2 * i]), s.spot[i][1] = int16_t(v[2 + 2 * i]);
            h->chips.push_back(s);
        } else
            return fail(("unknown or malformed statement: " + word).c_str());
    }
    // These checks wait for the end of the text because the statements may come in any order.
    if (h->number < 1 || h->number > 19) return fail("hole number 1..19 missing");
    if (h->line.size() < 2) return fail("the centre line needs at least two points");
    if (h->green.rx <= 0 || h->green.ry <= 0) return fail("green missing");
    return 0;
}

// Reads hole01.txt to hole19.txt and stops at the first bad one, with its path in course->error.
// Holes read before that stay filled in.
int readCourse(const std::string& dir, Course* course) {
    // Fresh holes matter when a Course is read again, since parseHoleText appends to the lists it
    // finds.
    course->holes.assign(19, CourseHole{});
    for (int hole = 1; hole <= 19; hole++) {
        char name[32];
        std::snprintf(name, sizeof name, "/hole%02d.txt", hole);
        std::ifstream f(dir + name);
        if (!f) {
            course->error = dir + name + ": cannot read";
            return -1;
        }
        std::stringstream ss;
        ss << f.rdbuf();
        std::string err;
        CourseHole& h = course->holes[size_t(hole - 1)];
        if (parseHoleText(ss.str(), &h, &err)) {
            course->error = dir + name + ": " + err;
            return -1;
        }
        // The slot was chosen by the file name, so the number inside must agree: hole07.txt with
        // "hole 8" is refused.
        if (h.number != hole) {
            course->error = dir + name + ": says hole " + std::to_string(h.number);
            return -1;
        }
    }
    // course.txt is optional: without it the loop is skipped and the sun keeps the values it had.
    // Unknown words are passed over.
    std::ifstream f(dir + "/course.txt");
    std::string line;
    while (f && std::getline(f, line)) {
        std::istringstream in(line);
        std::string w;
        double a;
        if (!(in >> w) || w[0] == '#') continue;
        if (w == "sun" && (in >> a)) {
            course->sunAzimuth = a;
            // The elevation may be left out; a failed read then leaves the old one in place.
            if (in >> a) course->sunElevation = a;
        }
    }
    return 0;
}

double lineLength(const std::vector<Vec2>& line) {
    double s = 0;
    for (size_t i = 1; i < line.size(); i++)
        s += std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
    return s;
}

// Walks along the line, taking each segment's length off s. On (0,0) (0,100) (50,100), s = 130
// leaves 30 for the second segment and gives (30,100). An s past the end runs on along the last
// segment, and a negative one runs back from the first.
Vec2 linePoint(const std::vector<Vec2>& line, double s, Vec2* direction) {
    for (size_t i = 1; i < line.size(); i++) {
        const double dx = line[i].x - line[i - 1].x, dy = line[i].y - line[i - 1].y;
        const double len = std::hypot(dx, dy);
        if (s <= len || i + 1 == line.size()) {
            if (direction) *direction = {dx / len, dy / len};
            const double t = len > 0 ? s / len : 0;
            return {line[i - 1].x + dx * t, line[i - 1].y + dy * t};
        }
        s -= len;
    }
    // Reached only with fewer than two points, as the last segment always returns above.
    if (direction) *direction = {1, 0};
    return line.empty() ? Vec2{0, 0} : line.back();
}

// Picks the segment nearest to p. *along is the distance from the line's start and *offset the
// signed distance to the side.
void lineProject(const std::vector<Vec2>& line, Vec2 p, double* along, double* offset) {
    double best = 1e30, base = 0;
    *along = 0;
    *offset = 0;
    for (size_t i = 1; i < line.size(); i++) {
        const double dx = line[i].x - line[i - 1].x, dy = line[i].y - line[i - 1].y;
        const double len = std::hypot(dx, dy);
        const double ux = dx / len, uy = dy / len;
        const double px = p.x - line[i - 1].x, py = p.y - line[i - 1].y;
        double t = px * ux + py * uy;
        const bool first = i == 1, last = i + 1 == line.size();
        double tc = t;
        // Inner segments are clamped to their ends, but the first and last run on outwards, so a
        // point behind the tee side gets a negative *along and one past the end more than the
        // line's length.
        if (tc < 0 && !first) tc = 0;
        if (tc > len && !last) tc = len;
        const double qx = px - ux * tc, qy = py - uy * tc;
        const double d = std::hypot(qx, qy);
        // With equal distances the earlier segment wins.
        if (d < best) {
            best = d;
            *along = base + tc;
            // Viewer's left, as the game's cameras see it: (dy, -dx).
            *offset = px * uy - py * ux;
        }
        base += len;
    }
}
