// Reads the short notation for colours and gradients.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace brannoc::content {

struct Sheet;

struct Paint {
    struct Stop {
        std::string colour;
        double alpha = 1;
        double offset = 0;
    };

    std::string element;   // the SVG gradient element; empty for a plain colour, which has one stop
    std::string geometry;  // that element's attributes
    std::vector<Stop> stops;
};

Paint readPaint(const std::string& text, const Sheet& sheet);

}  // namespace brannoc::content
