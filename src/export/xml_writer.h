// The one element writer of the XML plans: the declaration, one element per
// line with its indent, escaping, and CR LF line ends, over a plan sink.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "export/plan_writer.h"

namespace rw {

// Quotes in element text are valid XML either way: names escape them, and
// positions keep them as the simulators write them, for readers that take
// the text as it stands.
enum class Quotes { Escaped, Literal };

struct XmlAttribute {
    std::string_view name;
    std::string_view value;  // UTF-8, escaped by the writer
};

// Readers that sniff a file look at its first lines, so every element
// starts a line of its own.
class XmlWriter {
public:
    // Writes the declaration, after a UTF-8 byte order mark when asked.
    XmlWriter(PlanSink& sink, bool byteOrderMark);

    void Open(std::string_view tag, std::initializer_list<XmlAttribute> attributes = {});
    // Closes the element opened last.
    void Close();
    // An element with its text on one line.
    void Element(std::string_view tag, std::string_view text, Quotes quotes = Quotes::Escaped);
    // A line of text inside the open element.
    void TextLine(std::string_view text);

private:
    void Indent();
    void Put(std::string_view bytes) { sink_.PutBytes(bytes.data(), bytes.size()); }
    void PutEscaped(std::string_view text, Quotes quotes = Quotes::Escaped);
    void EndLine() { Put("\r\n"); }

    PlanSink& sink_;
    std::vector<std::string> open_;
};

}  // namespace rw
