// npm's Socket.IO server speaking the team channel's events, for our client to talk to. It
// prints "port N" once it listens, pings every half second, and stops by itself after a while.
const { Server } = require('socket.io');

const io = new Server({ transports: ['websocket'], pingInterval: 500, pingTimeout: 2000 });
const reply = (data = {}) => ({ status: 0, msg: '', data, msg_params: '' });

io.on('connection', (socket) => {
  socket.on('user_connect_socket', (text) => {
    socket.data.user = JSON.parse(text).user_id;
    socket.emit('user_connect_socket_result', reply());
  });
  socket.on('team_join_topic', (text) => {
    const team = JSON.parse(text).team_id;
    socket.join(`team${team}`);
    socket.emit('team_join_topic_result', reply());
    socket.emit('team_has_request_change_result', reply({ request_id: 7, request_type: 2 }));
  });
  socket.on('team_chat_send_message', (text) => {
    const line = JSON.parse(text);
    io.to(`team${line.team_id}`).emit('team_chat_send_message_result',
      reply({ msg: line.msg, user_id: socket.data.user }));
    // Then the connection drops, as a phone's does, and the client must come back by itself.
    if (line.msg === 'drop me') setTimeout(() => socket.conn.close(), 100);
  });
});

io.listen(0);
console.log(`port ${io.httpServer.address().port}`);
setTimeout(() => process.exit(0), 60000);
