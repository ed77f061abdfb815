#!/usr/bin/python3
"""A DNS server and HTTPS servers on the loopback address for the mail settings look-up's
tests, then the tests.

    lookup_standins.py [--windows-paths] [--no-test-authority] -- COMMAND [ARGS...]

Makes a test certificate authority with openssl, starts a DNS server (Debian's
python3-dnslib) on 127.0.0.1 that answers for the test domains below (and for
autoconfig.thunderbird.net and aspmx.l.google.com), HTTPS servers on port 443 of loopback
addresses of their own (127.31.X.Y: the look-up always asks port 443), and runs COMMAND with

    LP2CEL_TEST_DNS_SERVER  127.0.0.1:PORT, the DNS server
    LP2CEL_TEST_CA_FILE     the test authority's certificate (PEM)
    LP2CEL_TEST_LOOKUP_LOG  a file where the servers note every request (one line each:
                            "SERVER HOST PATH", SERVER being files, rogue or plain)

and ends with COMMAND's exit status. Runs as root (port 443). --windows-paths gives the two
paths in the form a Windows program under wine reads them (Z:\\...); --no-test-authority
leaves LP2CEL_TEST_CA_FILE out, so that only the system's authorities are trusted.

The domains: provider.test (autoconfig.provider.test), wellknown.test (the well-known path),
ispdb.test (the ISPDB), mxcase.test (its MX's base domain hosting.test in the ISPDB),
mxgoogle.test (MX at Google: the built-in list), srv.test (_submissions._tcp), srv587.test
(only _submission._tcp), wrongcert.test (a certificate from an unknown authority),
redirect.test (a redirect to plain HTTP), redirectok.test (a redirect to HTTPS elsewhere),
oversize.test, malformed.test, oauth.test (OAuth2 only), silent.test (takes the connection,
never answers), nothing.test (nothing anywhere).
"""
import os
import random
import socket
import ssl
import subprocess
import sys
import tempfile
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

from dnslib import A, MX, QTYPE, RCODE, RR, SRV
from dnslib.server import BaseResolver, DNSServer

ISPDB = "autoconfig.thunderbird.net"


def config(host, port, socket_type, username="%EMAILADDRESS%", auth="password-cleartext"):
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<clientConfig version="1.1">
  <emailProvider id="test">
    <domain>test</domain>
    <displayName>Test mail</displayName>
    <incomingServer type="imap">
      <hostname>imap.example.test</hostname><port>993</port><socketType>SSL</socketType>
      <authentication>password-cleartext</authentication><username>%EMAILADDRESS%</username>
    </incomingServer>
    <outgoingServer type="smtp">
      <hostname>plain.{host}</hostname><port>25</port><socketType>plain</socketType>
      <authentication>password-cleartext</authentication><username>{username}</username>
    </outgoingServer>
    <outgoingServer type="smtp">
      <hostname>{host}</hostname><port>{port}</port><socketType>{socket_type}</socketType>
      <authentication>{auth}</authentication><username>{username}</username>
    </outgoingServer>
  </emailProvider>
</clientConfig>
"""


# (host, path) -> (status, headers, body) on the files server.
FILES = {
    ("autoconfig.provider.test", "/mail/config-v1.1.xml"): (200, {}, config("smtp.provider.test", 465, "SSL")),
    ("wellknown.test", "/.well-known/autoconfig/mail/config-v1.1.xml"):
        (200, {}, config("smtp.wellknown.test", 587, "STARTTLS")),
    (ISPDB, "/v1.1/ispdb.test"): (200, {}, config("smtp.ispdb.test", 465, "SSL", "%EMAILLOCALPART%")),
    (ISPDB, "/v1.1/hosting.test"): (200, {}, config("smtp.hosting.test", 587, "STARTTLS")),
    ("autoconfig.redirect.test", "/mail/config-v1.1.xml"):
        (301, {"Location": "http://plain.redirect.test/mail/config-v1.1.xml"}, ""),
    ("autoconfig.redirectok.test", "/mail/config-v1.1.xml"):
        (302, {"Location": "https://files.redirectok.test/settings.xml"}, ""),
    ("files.redirectok.test", "/settings.xml"): (200, {}, config("smtp.redirectok.test", 465, "SSL")),
    ("autoconfig.oversize.test", "/mail/config-v1.1.xml"):
        (200, {}, config("smtp.oversize.test", 465, "SSL") + "<!-- " + "x" * 200000 + " -->"),
    ("autoconfig.malformed.test", "/mail/config-v1.1.xml"):
        (200, {}, "<clientConfig><emailProvider><outgoingServer type=\"smtp\"><hostname>smtp"),
    ("autoconfig.oauth.test", "/mail/config-v1.1.xml"):
        (200, {}, config("smtp.oauth.test", 587, "STARTTLS", auth="OAuth2")),
}
FILES_HOSTS = sorted({host for host, _ in FILES} | {"ispdb.test", "autoconfig.ispdb.test", "srv.test"})


class Handler(BaseHTTPRequestHandler):
    server_name_tag = "files"
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_GET(self):
        host = (self.headers.get("Host") or "").split(":")[0].lower()
        with open(self.server.log, "a") as log:
            log.write(f"{self.server.tag} {host} {self.path}\n")
        status, headers, body = FILES.get((host, self.path), (404, {}, "not here"))
        if self.server.tag != "files":
            status, headers, body = 200, {}, config("smtp.wrong.test", 465, "SSL")
        data = body.encode()
        self.send_response(status)
        for k, v in headers.items():
            self.send_header(k, v)
        self.send_header("Content-Type", "application/xml")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)


def openssl(*args, cwd):
    subprocess.run(["openssl", *args], cwd=cwd, check=True, capture_output=True)


def make_certificates(folder):
    for ca in ("ca", "rogue-ca"):
        openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                "-subj", f"/CN=Lumenpost look-up test {ca}", "-keyout", f"{ca}.key", "-out", f"{ca}.pem",
                "-addext", "basicConstraints=critical,CA:TRUE",
                "-addext", "keyUsage=critical,keyCertSign,cRLSign", cwd=folder)
    for server, ca, names in (("files", "ca", FILES_HOSTS), ("rogue", "rogue-ca", ["autoconfig.wrongcert.test"])):
        with open(os.path.join(folder, f"{server}.ext"), "w") as ext:
            ext.write("subjectAltName=" + ",".join(f"DNS:{n}" for n in names) + "\n"
                      "basicConstraints=CA:FALSE\nkeyUsage=digitalSignature,keyEncipherment\n"
                      "extendedKeyUsage=serverAuth\n")
        openssl("req", "-newkey", "rsa:2048", "-nodes", "-subj", f"/CN={names[0]}",
                "-keyout", f"{server}.key", "-out", f"{server}.csr", cwd=folder)
        openssl("x509", "-req", "-in", f"{server}.csr", "-CA", f"{ca}.pem", "-CAkey", f"{ca}.key",
                "-CAcreateserial", "-days", "2", "-extfile", f"{server}.ext", "-out", f"{server}.pem",
                cwd=folder)


def free_loopback(port, count):
    """`count` addresses 127.31.X.Y whose `port` is free, side by side."""
    for _ in range(200):
        x, y = random.randrange(1, 255), random.randrange(1, 250)
        addresses = [f"127.31.{x}.{y + i}" for i in range(count)]
        try:
            for a in addresses:
                with socket.socket() as s:
                    s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
                    s.bind((a, port))
            return addresses
        except OSError:
            continue
    raise SystemExit("no free loopback address for port %d" % port)


def https_server(address, folder, name, tag, log):
    server = ThreadingHTTPServer((address, 443), Handler)
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(os.path.join(folder, f"{name}.pem"), os.path.join(folder, f"{name}.key"))
    server.socket = context.wrap_socket(server.socket, server_side=True)
    server.tag, server.log = tag, log
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def plain_server(address, log):
    server = ThreadingHTTPServer((address, 80), Handler)
    server.tag, server.log = "plain", log
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def silent_server(address):
    listener = socket.socket()
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind((address, 443))
    listener.listen(16)
    held = []

    def accept():
        while True:
            connection, _ = listener.accept()
            held.append(connection)  # kept open, never answered
    threading.Thread(target=accept, daemon=True).start()
    return listener


class Zone(BaseResolver):
    def __init__(self, files, rogue, plain, silent):
        a = {h: files for h in FILES_HOSTS}
        a.update({"autoconfig.wrongcert.test": rogue, "plain.redirect.test": plain,
                  "autoconfig.silent.test": silent})
        self.a = a
        self.mx = {"mxcase.test": "mx1.mail.hosting.test.", "mxgoogle.test": "aspmx.l.google.com.",
                   "nothing.test": None}
        self.srv = {"_submissions._tcp.srv.test": (465, "mail.srv.test."),
                    "_submissions._tcp.srv587.test": (0, "."),
                    "_submission._tcp.srv587.test": (587, "smtp.srv587.test.")}
        # Names that exist (with other records, or none of the type asked): NODATA, not NXDOMAIN.
        self.names = set(a) | set(self.mx) | set(self.srv) | {"srv.test", "srv587.test", "ispdb.test"}

    def resolve(self, request, handler):
        reply = request.reply()
        name = str(request.q.qname).rstrip(".").lower()
        qtype = QTYPE[request.q.qtype]
        if qtype == "A" and name in self.a:
            reply.add_answer(RR(request.q.qname, QTYPE.A, rdata=A(self.a[name]), ttl=5))
        elif qtype == "MX" and self.mx.get(name):
            reply.add_answer(RR(request.q.qname, QTYPE.MX, rdata=MX(self.mx[name], 10), ttl=5))
        elif qtype == "SRV" and name in self.srv:
            port, target = self.srv[name]
            reply.add_answer(RR(request.q.qname, QTYPE.SRV, rdata=SRV(0, 1, port, target), ttl=5))
        elif name not in self.names:
            reply.header.rcode = RCODE.NXDOMAIN
        return reply


class QuietLogger:
    def __getattr__(self, name):
        return lambda *args: None


def windows_path(path):
    return "Z:" + path.replace("/", "\\")


def main(argv):
    options = set()
    while argv and argv[0].startswith("--") and argv[0] != "--":
        options.add(argv.pop(0))
    if not argv or argv[0] != "--" or len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    windows = "--windows-paths" in options
    with tempfile.TemporaryDirectory(prefix="lp2cel-lookup-") as folder:
        make_certificates(folder)
        log = os.path.join(folder, "requests.log")
        open(log, "w").close()
        files, rogue, silent = free_loopback(443, 3)
        plain = free_loopback(80, 1)[0]
        servers = [https_server(files, folder, "files", "files", log),
                   https_server(rogue, folder, "rogue", "rogue", log), plain_server(plain, log)]
        silent_listener = silent_server(silent)
        dns = DNSServer(Zone(files, rogue, plain, silent), address="127.0.0.1", port=0, logger=QuietLogger())
        dns.start_thread()
        dns_port = dns.server.server_address[1]
        env = dict(os.environ)
        ca = os.path.join(folder, "ca.pem")
        env["LP2CEL_TEST_DNS_SERVER"] = f"127.0.0.1:{dns_port}"
        env.pop("LP2CEL_TEST_CA_FILE", None)
        if "--no-test-authority" not in options:
            env["LP2CEL_TEST_CA_FILE"] = windows_path(ca) if windows else ca
        env["LP2CEL_TEST_LOOKUP_LOG"] = windows_path(log) if windows else log
        status = subprocess.run(argv[1:], env=env).returncode
        dns.stop()
        for s in servers:
            s.shutdown()
        silent_listener.close()
        return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
