// The element writer of the XML plans.
#include "export/xml_writer.h"

namespace rw {

// The byte order mark, when asked for, goes before the declaration, so the writer must be made
// before any element is written.
XmlWriter::XmlWriter(PlanSink& sink, bool byteOrderMark) : sink_(sink)
{
    if (byteOrderMark) {
        Put("\xEF\xBB\xBF");
    }
    Put("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    EndLine();
}

// Four spaces per open element. Open indents before it pushes its tag and Close after it pops one,
// so a start tag and its end tag line up.
void XmlWriter::Indent()
{
    for (std::size_t i = 0; i < open_.size(); ++i) {
        Put("    ");
    }
}

// Writes the text in runs between the characters it replaces; start marks the first byte not yet
// written. Example: "a&b" puts "a", then "&amp;", then "b". Under Literal, quotes get an empty
// entity and stay in the run. Every byte below 0x20 becomes a space, tab and line ends included.
// Bytes from 0x80 up pass unchanged, so UTF-8 survives.
void XmlWriter::PutEscaped(std::string_view text, Quotes quotes)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::string_view entity;
        switch (text[i]) {
            case '&': entity = "&amp;"; break;
            case '<': entity = "&lt;"; break;
            case '>': entity = "&gt;"; break;
            case '"': entity = quotes == Quotes::Escaped ? "&quot;" : ""; break;
            case '\'': entity = quotes == Quotes::Escaped ? "&apos;" : ""; break;
            default:
                // Control characters have no place in XML 1.0 text: a space.
                if (static_cast<unsigned char>(text[i]) < 0x20) {
                    entity = " ";
                }
                break;
        }
        if (!entity.empty()) {
            Put(text.substr(start, i - start));
            Put(entity);
            start = i + 1;
        }
    }
    Put(text.substr(start));
}

void XmlWriter::Open(std::string_view tag, std::initializer_list<XmlAttribute> attributes)
{
    Indent();
    Put("<");
    Put(tag);
    for (const XmlAttribute& attribute : attributes) {
        Put(" ");
        Put(attribute.name);
        Put("=\"");
        // Attribute values always escape both kinds of quote.
        PutEscaped(attribute.value);
        Put("\"");
    }
    Put(">");
    EndLine();
    open_.emplace_back(tag);
}

void XmlWriter::Close()
{
    // Close with nothing open writes nothing.
    if (open_.empty()) {
        return;
    }
    // The tag is moved out before pop_back destroys its slot.
    const std::string tag = std::move(open_.back());
    open_.pop_back();
    Indent();
    Put("</");
    Put(tag);
    Put(">");
    EndLine();
}

void XmlWriter::Element(std::string_view tag, std::string_view text, Quotes quotes)
{
    Indent();
    Put("<");
    Put(tag);
    Put(">");
    PutEscaped(text, quotes);
    Put("</");
    Put(tag);
    Put(">");
    EndLine();
}

void XmlWriter::TextLine(std::string_view text)
{
    Indent();
    PutEscaped(text);
    EndLine();
}

}  // namespace rw
