// The pictures of check-picture as a reader of SVG finds them, through
// xmllint (Debian's libxml2-utils): whether a file is well-formed XML, and
// what an XPath expression selects in it.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace e2e {

// Whether the tests were configured with an xmllint to run.
bool xmllintFound();

testing::AssertionResult isWellFormedXml(const std::string& file);

// The string value of an XPath expression on the file. SVG elements are
// named with the prefix "svg:" (svg:circle, say).
std::string xpathString(const std::string& file, const std::string& expression);

// The values of the attribute `attribute` of every element the expression
// selects, in document order.
std::vector<std::string> xpathAttributes(const std::string& file, const std::string& expression,
                                         const std::string& attribute);

// The text of every element the expression selects, in document order (one
// line of text each, as the picture's numbers are).
std::vector<std::string> xpathTexts(const std::string& file, const std::string& expression);

struct Circle {
  std::string cx;
  std::string cy;
  std::string r;
  bool operator==(const Circle&) const = default;
};

// The picture's circles by their id.
std::map<std::string, Circle> circlesOf(const std::string& file);

}  // namespace e2e
