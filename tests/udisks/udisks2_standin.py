'''A stand-in for the desktop's disk service (UDisks2), for python-dbusmock.

Parameters (JSON):
  drives:  [{"name": "reader", "Removable": true, "MediaRemovable": true,
             "Ejectable": true, "CanPowerOff": true}]
  blocks:  [{"name": "sdb1", "drive": "reader", "IdType": "vfat", "IdVersion": "FAT32",
             "IdLabel": "SDCARD", "HintSystem": false, "HintIgnore": false,
             "mounted": "/folder" (or absent), "busy": true (unmount fails),
             "refuse": "text" (mount fails with that reason)}]
  mount_base: folder under which Mount makes the card's folder
  calls:   file that gets one line per call: "Method object"

AddCard(name, json) on the manager adds a block (and its drive, when "drive" is a dict) and
announces it; RemoveCard(name) takes it away again.
'''

import json
import os

import dbus

from dbusmock import mockobject

BUS_NAME = 'org.freedesktop.UDisks2'
MAIN_OBJ = '/org/freedesktop/UDisks2'
MAIN_IFACE = 'org.freedesktop.UDisks2.Manager'
SYSTEM_BUS = True
IS_OBJECT_MANAGER = True

BLOCK = 'org.freedesktop.UDisks2.Block'
FILESYSTEM = 'org.freedesktop.UDisks2.Filesystem'
DRIVE = 'org.freedesktop.UDisks2.Drive'
ERROR = 'org.freedesktop.UDisks2.Error.'

CALLS = {}


def record(method, path):
    with open(CALLS['file'], 'a', encoding='utf-8') as out:
        out.write(f'{method} {path}\n')


def path_bytes(text):
    return dbus.Array([dbus.Byte(b) for b in text.encode() + b'\0'], signature='y')


def mount_points(folders):
    return dbus.Array([path_bytes(f) for f in folders], signature='ay')


def drive_path(name):
    return '/org/freedesktop/UDisks2/drives/' + name


def block_path(name):
    return '/org/freedesktop/UDisks2/block_devices/' + name


def add_drive(mock, drive):
    path = drive_path(drive['name'])
    if path in mockobject.objects:
        return
    mock.AddObject(path, DRIVE, {
        'Removable': dbus.Boolean(drive.get('Removable', False)),
        'MediaRemovable': dbus.Boolean(drive.get('MediaRemovable', False)),
        'Ejectable': dbus.Boolean(drive.get('Ejectable', False)),
        'CanPowerOff': dbus.Boolean(drive.get('CanPowerOff', False)),
    }, [])
    obj = mockobject.objects[path]
    # Methods given as text run with the object as "self".
    obj.record = lambda method: record(method, path)
    obj.AddMethod(DRIVE, 'Eject', 'a{sv}', '', 'self.record("Eject")')
    obj.AddMethod(DRIVE, 'PowerOff', 'a{sv}', '', 'self.record("PowerOff")')


def add_block(mock, block):
    path = block_path(block['name'])
    drive = block.get('drive')
    if isinstance(drive, dict):
        add_drive(mock, drive)
        drive = drive['name']
    mock.AddObject(path, BLOCK, {
        'Device': path_bytes('/dev/' + block['name']),
        'Drive': dbus.ObjectPath(drive_path(drive) if drive else '/'),
        'IdUsage': dbus.String(block.get('IdUsage', 'filesystem')),
        'IdType': dbus.String(block.get('IdType', 'vfat')),
        'IdVersion': dbus.String(block.get('IdVersion', '')),
        'IdLabel': dbus.String(block.get('IdLabel', '')),
        'IdUUID': dbus.String(block.get('IdUUID', '')),
        'HintSystem': dbus.Boolean(block.get('HintSystem', False)),
        'HintIgnore': dbus.Boolean(block.get('HintIgnore', False)),
    }, [])
    obj = mockobject.objects[path]
    mounted = [block['mounted']] if block.get('mounted') else []
    obj.AddProperties(FILESYSTEM, {'MountPoints': mount_points(mounted)})
    obj.card = block
    obj.AddMethod(FILESYSTEM, 'Mount', 'a{sv}', 's', 'ret = self.mount()')
    obj.AddMethod(FILESYSTEM, 'Unmount', 'a{sv}', '', 'self.unmount()')
    obj.mount = lambda: mount(obj)
    obj.unmount = lambda: unmount(obj)
    return path


def mount(obj):
    record('Mount', obj.path)
    card = obj.card
    if card.get('refuse'):
        raise dbus.exceptions.DBusException(card['refuse'], name=ERROR + 'NotAuthorizedCanObtain')
    folder = os.path.join(CALLS['mount_base'], card.get('IdLabel') or card['name'])
    os.makedirs(folder, exist_ok=True)
    obj.UpdateProperties(FILESYSTEM, {'MountPoints': mount_points([folder])})
    return folder


def unmount(obj):
    record('Unmount', obj.path)
    card = obj.card
    if card.get('busy'):
        raise dbus.exceptions.DBusException(
            f'Error unmounting /dev/{card["name"]}: target is busy', name=ERROR + 'DeviceBusy')
    obj.UpdateProperties(FILESYSTEM, {'MountPoints': mount_points([])})


def load(mock, parameters):
    CALLS['file'] = parameters.get('calls', os.devnull)
    CALLS['mount_base'] = parameters.get('mount_base', '/tmp')
    for drive in parameters.get('drives', []):
        add_drive(mock, drive)
    for block in parameters.get('blocks', []):
        add_block(mock, block)

    def add_card(name, text):
        block = json.loads(text)
        block['name'] = name
        path = add_block(mock, block)
        mock.object_manager_emit_added(path)

    def remove_card(name):
        path = block_path(name)
        mock.object_manager_emit_removed(path)
        mock.RemoveObject(path)

    mock.add_card = add_card
    mock.remove_card = remove_card
    mock.AddMethod(MAIN_IFACE, 'AddCard', 'ss', '', 'self.add_card(*args)')
    mock.AddMethod(MAIN_IFACE, 'RemoveCard', 's', '', 'self.remove_card(*args)')
