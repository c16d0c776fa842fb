/*
 * Prints table rows and formats their cells.
 */
#include "report.h"

#include <cstdio>

void reportRow(const std::string& figure, const std::string& measured, const std::string& target,
               const std::string& verdict)
{
    std::printf("| %s | %s | %s | %s |\n", figure.c_str(), measured.c_str(), target.c_str(), verdict.c_str());
    // Rows written to a pipe would otherwise wait in the buffer until exit.
    std::fflush(stdout);
}

std::string verdict(bool met)
{
    return met ? "met" : "MISSED";
}

std::string fixed(double value, int decimals)
{
    char text[64];
    // Text past 63 characters is cut.
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}
