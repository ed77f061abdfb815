#!/usr/bin/python3
"""Mail servers on the loopback address for the test email's tests, then the tests.

    smtp_standins.py [--windows-paths] -- COMMAND [ARGS...]

Makes a test certificate authority and server certificates with openssl in a temporary
folder, starts one aiosmtpd server per kind of server the tests meet, runs COMMAND with

    LP2CEL_TEST_SMTP        kind=port;kind=port;...
    LP2CEL_TEST_SMTP_SPOOL  folder where each message received is left as kind-N.txt (envelope
                            lines, an empty line, the message)
    LP2CEL_TEST_CA_FILE     the test authority's certificate (PEM), which the program adds
                            to the system's authorities

and ends with COMMAND's exit status. --windows-paths gives the two paths in the form a
Windows program under wine reads them (Z:\\...).

Kinds: plain (no TLS; sign-in accepted but not required), starttls (STARTTLS required before
sign-in and mail), implicit (TLS from the first byte), nostarttls (no STARTTLS, sign-in
required), silent (takes the connection, never says a word), rogue (TLS from the first byte
with a certificate from an unknown authority), roguestarttls (the same after STARTTLS),
ipasname (TLS from the first byte, the test authority's certificate naming 127.0.0.1 as a
DNS name only, not as an IP address), closed (nothing listens); and servers that refuse every
sign-in with a large provider's own words (REFUSALS below), after STARTTLS. Every sign-in a
server is given is noted in auth-KIND.log in the spool folder.

--no-test-authority leaves LP2CEL_TEST_CA_FILE out: only the system's authorities are trusted.
"""
import asyncio
import logging
import warnings
import os
import socket
import ssl
import subprocess
import sys
import tempfile

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

USER = b"camera@example.net"
PASSWORD = b"right-password"
REFUSED_SENDER = "refused@example.net"

# What the large providers answer a refused sign-in, as their servers word it.
REFUSALS = {
    "gmailpassword": "535-5.7.8 Username and Password not accepted. Learn more at\r\n"
                     "535 5.7.8  https://support.google.com/mail/?p=BadCredentials",
    "gmailapppassword": "534-5.7.9 Application-specific password required. Learn more at\r\n"
                        "534 5.7.9  https://support.google.com/mail/?p=InvalidSecondFactor",
    "outlookbasic": "535 5.7.139 Authentication unsuccessful, basic authentication is disabled.",
    "office365tenant": "535 5.7.139 Authentication unsuccessful, SmtpClientAuthentication is "
                       "disabled for the Tenant. Visit https://aka.ms/smtp_auth_disabled for more "
                       "information.",
    "office365retired": "550 5.7.30 Basic authentication is not supported for Client Submission",
    "yahoo": "535 5.7.0 (#AUTH005) Too many bad auth attempts.",
}


def openssl(*args, cwd):
    subprocess.run(["openssl", *args], cwd=cwd, check=True, capture_output=True)


def make_certificates(folder):
    """A test authority and a server certificate for localhost/127.0.0.1 it signed; a second,
    unknown authority and a server certificate signed by that one."""
    for ca in ("ca", "rogue-ca"):
        openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                "-subj", f"/CN=Lumenpost test {ca}", "-keyout", f"{ca}.key", "-out", f"{ca}.pem",
                "-addext", "basicConstraints=critical,CA:TRUE",
                "-addext", "keyUsage=critical,keyCertSign,cRLSign", cwd=folder)
    rest = ("basicConstraints=CA:FALSE\nkeyUsage=digitalSignature,keyEncipherment\n"
            "extendedKeyUsage=serverAuth\n")
    with open(os.path.join(folder, "server.ext"), "w") as ext:
        ext.write("subjectAltName=DNS:localhost,IP:127.0.0.1\n" + rest)
    with open(os.path.join(folder, "ipasname.ext"), "w") as ext:
        ext.write("subjectAltName=DNS:127.0.0.1\n" + rest)
    for server, ca, ext in (("server", "ca", "server"), ("rogue", "rogue-ca", "server"),
                            ("ipasname", "ca", "ipasname")):
        openssl("req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=localhost",
                "-keyout", f"{server}.key", "-out", f"{server}.csr", cwd=folder)
        openssl("x509", "-req", "-in", f"{server}.csr", "-CA", f"{ca}.pem", "-CAkey", f"{ca}.key",
                "-CAcreateserial", "-days", "2", "-extfile", f"{ext}.ext", "-out", f"{server}.pem",
                cwd=folder)


def server_context(folder, name):
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(os.path.join(folder, f"{name}.pem"), os.path.join(folder, f"{name}.key"))
    return context


class Recorder:
    def __init__(self, kind, spool):
        self.kind = kind
        self.spool = spool
        self.count = 0

    async def handle_MAIL(self, server, session, envelope, address, options):
        if address == REFUSED_SENDER:
            return "553 5.7.1 Sender address rejected: not owned by user"
        envelope.mail_from = address
        envelope.mail_options.extend(options)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        # Envelope lines, an empty line, then the message as received.
        lines = [f"MAIL FROM: {envelope.mail_from}"]
        lines += [f"RCPT TO: {r}" for r in envelope.rcpt_tos]
        login = session.auth_data.login if isinstance(session.auth_data, LoginPassword) else b""
        lines.append("LOGIN: " + login.decode("ascii", "replace"))
        tls = server.transport.get_extra_info("ssl_object") is not None
        lines.append("TLS: " + ("yes" if tls else "no"))
        text = "\n".join(lines) + "\n\n" + envelope.content.decode("ascii", "replace")
        path = os.path.join(self.spool, f"{self.kind}-{self.count}.txt")
        with open(path + ".tmp", "w", newline="") as out:
            out.write(text)
        os.replace(path + ".tmp", path)
        return "250 Message accepted for delivery"


def authenticator_for(kind, spool):
    def authenticator(server, session, envelope, mechanism, auth_data):
        login = auth_data.login if isinstance(auth_data, LoginPassword) else b""
        with open(os.path.join(spool, f"auth-{kind}.log"), "a") as log:
            log.write(login.decode("ascii", "replace") + "\n")
        if kind in REFUSALS:
            return AuthResult(success=False, handled=False, message=REFUSALS[kind])
        ok = isinstance(auth_data, LoginPassword) and auth_data.login == USER and \
            auth_data.password == PASSWORD
        return AuthResult(success=ok, handled=False, auth_data=auth_data if ok else None)
    return authenticator


class Silent(asyncio.Protocol):
    def connection_made(self, transport):
        self.transport = transport  # kept open, never written to


async def start(kind, spool, folder):
    loop = asyncio.get_running_loop()
    tls = server_context(folder, "server")

    recorder = Recorder(kind, spool)  # one for every connection: it numbers the messages

    def smtp(**options):
        return lambda: SMTP(recorder, hostname="mail.test",
                            authenticator=authenticator_for(kind, spool), **options)

    if kind == "plain":
        factory, socket_tls = smtp(auth_require_tls=False), None
    elif kind == "starttls":
        factory, socket_tls = smtp(tls_context=tls, require_starttls=True, auth_required=True), None
    elif kind == "implicit":  # aiosmtpd counts only STARTTLS as TLS for its sign-in rule
        factory, socket_tls = smtp(auth_required=True, auth_require_tls=False), tls
    elif kind == "nostarttls":
        factory, socket_tls = smtp(auth_required=True, auth_require_tls=False), None
    elif kind == "rogue":
        factory, socket_tls = smtp(auth_required=True, auth_require_tls=False), \
            server_context(folder, "rogue")
    elif kind == "roguestarttls":
        factory, socket_tls = smtp(tls_context=server_context(folder, "rogue"),
                                   require_starttls=True, auth_required=True), None
    elif kind == "ipasname":
        factory, socket_tls = smtp(auth_required=True, auth_require_tls=False), \
            server_context(folder, "ipasname")
    elif kind in REFUSALS:
        factory, socket_tls = smtp(tls_context=tls, require_starttls=True, auth_required=True), None
    elif kind == "silent":
        factory, socket_tls = Silent, None
    server = await loop.create_server(factory, host="127.0.0.1", port=0, ssl=socket_tls)
    return server, server.sockets[0].getsockname()[1]


def closed_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def windows_path(path):
    return "Z:" + path.replace("/", "\\")


async def main(argv):
    # The servers are made to be lax where the tests need it; their warnings say nothing new.
    warnings.simplefilter("ignore")
    logging.getLogger("mail.log").setLevel(logging.ERROR)
    options = set()
    while argv and argv[0] in ("--windows-paths", "--no-test-authority"):
        options.add(argv.pop(0))
    windows = "--windows-paths" in options
    trust_test_authority = "--no-test-authority" not in options
    if not argv or argv[0] != "--" or len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    command = argv[1:]
    with tempfile.TemporaryDirectory(prefix="lp2cel-smtp-") as folder:
        make_certificates(folder)
        spool = os.path.join(folder, "spool")
        os.mkdir(spool)
        servers, ports = [], {}
        for kind in ("plain", "starttls", "implicit", "nostarttls", "silent", "rogue",
                     "roguestarttls", "ipasname", *REFUSALS):
            server, port = await start(kind, spool, folder)
            servers.append(server)
            ports[kind] = port
        ports["closed"] = closed_port()
        env = dict(os.environ)
        env["LP2CEL_TEST_SMTP"] = ";".join(f"{k}={v}" for k, v in ports.items())
        ca = os.path.join(folder, "ca.pem")
        env["LP2CEL_TEST_SMTP_SPOOL"] = windows_path(spool) if windows else spool
        env.pop("LP2CEL_TEST_CA_FILE", None)
        if trust_test_authority:
            env["LP2CEL_TEST_CA_FILE"] = windows_path(ca) if windows else ca
        process = await asyncio.create_subprocess_exec(*command, env=env)
        status = await process.wait()
        for server in servers:
            server.close()
        return status


if __name__ == "__main__":
    sys.exit(asyncio.run(main(sys.argv[1:])))
