#!/usr/bin/env python3
"""Tables the carriers library is built with, from Debian's own data:

  generate-tables.py country-names ISO_3166_JSON FRENCH_MO OUT
      the ISO 3166 countries with their English and French names (iso-codes)
  generate-tables.py embedded-database SERVICEPROVIDERS_XML OUT
      the provider database, compressed with zlib, as a byte array (the Windows program's copy)
"""
import gettext
import json
import sys
import zlib


def c_string(text):
    out = '"'
    for byte in text.encode('utf-8'):
        if 0x20 <= byte < 0x7F and byte not in (ord('"'), ord('\\'), ord('?')):
            out += chr(byte)
        else:
            out += '\\%03o' % byte
    return out + '"'


def write_if_changed(path, text):
    try:
        with open(path, encoding='utf-8') as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)


def country_names(json_path, mo_path, out_path):
    with open(json_path, encoding='utf-8') as f:
        countries = json.load(f)['3166-1']
    with open(mo_path, 'rb') as f:
        french = gettext.GNUTranslations(f)
    lines = ['// Generated from Debian\'s iso-codes by carriers/generate-tables.py.\n']
    for country in sorted(countries, key=lambda c: c['alpha_2']):
        # The name people use ("South Korea") where ISO's differs ("Korea, Republic of").
        english = country.get('common_name', country['name'])
        lines.append('{%s, %s, %s},\n' % (c_string(country['alpha_2'].lower()), c_string(english),
                                          c_string(french.gettext(english))))
    write_if_changed(out_path, ''.join(lines))


def embedded_database(xml_path, out_path):
    with open(xml_path, 'rb') as f:
        data = f.read()
    packed = zlib.compress(data, 9)
    rows = []
    for i in range(0, len(packed), 24):
        rows.append(''.join('%d,' % b for b in packed[i:i + 24]))
    text = ('// Generated from %s by carriers/generate-tables.py.\n'
            '#include "carriers/EmbeddedDatabase.h"\n\n'
            'const unsigned char kEmbeddedDatabase[] = {\n%s\n};\n'
            'const std::size_t kEmbeddedDatabaseSize = sizeof kEmbeddedDatabase;\n'
            'const std::size_t kEmbeddedDatabaseTextSize = %d;\n'
            % (xml_path, '\n'.join(rows), len(data)))
    write_if_changed(out_path, text)


if __name__ == '__main__':
    if len(sys.argv) == 5 and sys.argv[1] == 'country-names':
        country_names(*sys.argv[2:])
    elif len(sys.argv) == 4 and sys.argv[1] == 'embedded-database':
        embedded_database(*sys.argv[2:])
    else:
        sys.exit(__doc__)
